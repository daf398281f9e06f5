#pragma once

class GridCell;

// A value of a cell that anyone reads as a plain T and only the cell itself writes: a write from elsewhere
// does not compile, so it goes through the cell's setter, which keeps what is mirrored of the value (the
// grid's lanes, the change counts) in step.
template <class T>
class GridCellValue {
public:
    explicit constexpr GridCellValue(T value) : value_(value) {}
    GridCellValue(const GridCellValue&) = delete;
    GridCellValue& operator=(const GridCellValue&) = delete;

    constexpr operator T() const { return value_; }
    constexpr T get() const { return value_; }

private:
    friend class GridCell;
    GridCellValue& operator=(T value) {
        value_ = value;
        return *this;
    }

    T value_;
};
