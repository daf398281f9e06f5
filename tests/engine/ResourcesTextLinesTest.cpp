/*
 * Runs TextLines::Split over a table of texts with LF, CR, CRLF and mixed breaks, with and without
 * a leading UTF-8 byte order mark.
 */
#include <gtest/gtest.h>

#include "engine/data/TextLines.h"

using engine::TextLines;

TEST(TextLines, SplitsOnEveryLineBreakStyle) {
    using Lines = std::vector<std::string>;
    // A break ends a line rather than separating two, so "a\n" gives one line and "a\n\n" gives
    // two. A byte order mark is dropped only at the start. Its literal is kept apart from "first"
    // because the f would be read as another hex digit.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR is two breaks, not one
        {"mixed\r\nends\rhere\nnow", {"mixed", "ends", "here", "now"}},
        {"\xEF\xBB\xBF"
         "first\nsecond",
         {"first", "second"}},
        {"\xEF\xBB\xBF", {}},
        {"keep \xEF\xBB\xBF inside", {"keep \xEF\xBB\xBF inside"}},
        {"  spaces kept \t", {"  spaces kept \t"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextLines::Split(text), lines) << testing::PrintToString(text);
}
