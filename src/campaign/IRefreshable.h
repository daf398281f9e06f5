#pragma once

// A screen or view that shows campaign data and is told when the data it shows has changed.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};
