/*
 * Takes the text by value and moves it in, saving a second copy.
 */
#include "mission/RecEventConsolePrint.h"

#include <utility>

RecEventConsolePrint::RecEventConsolePrint(std::string printMe) : printMe(std::move(printMe)) {}
