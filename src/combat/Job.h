#pragma once
#include "combat/ThreadedJob.h"

// A background job whose work and completion do nothing; nothing creates one.
class Job : public ThreadedJob {
public:
    ~Job() override { Abort(); }

    void ThreadFunction() override {}
    void OnFinished() override {}
};
