// What a Test run writes, and where: the answers after every closed question, the times while it
// runs. Tests put recorders in their place.
#pragma once

#include <functional>

struct ClientState;
struct TestState;

struct RunSaving {
    std::function<bool()> Answers; // false when the answers file could not be written
    std::function<void()> Times;
};

// The answers and times files of the Test in hand, at the client's paths.
RunSaving FileSaving(const ClientState &client, const TestState &test);
