#pragma once

#include "platform/programend.h"

// A program end for tests: counts the requests and ends nothing.
class RecordingProgramEnd : public ProgramEndService {
public:
    using Service = ProgramEndService; // what ScopedFake installs it as

    int ends = 0;
    void end() override { ++ends; }
};
