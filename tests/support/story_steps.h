#pragma once
// The story from the launcher's question to the end of the program, as a player plays it:
// each step is a few clicks and keys and the outcome they must bring about.
#include <functional>
#include <vector>

#include "tests/support/story_run.h"

namespace kol::test {

struct StoryStep {
    const char* name;
    std::function<void(StoryRun&)> play;          // the player's input (it may wait between inputs)
    std::function<bool(const StoryRun&)> reached;  // what must hold once the step is over
};

// Every step of the story line, in order.
const std::vector<StoryStep>& storySteps();

// Plays a step and waits for its outcome; throws StoryStuck, naming the step, when it does
// not come.
void playStep(StoryRun& run, const StoryStep& step);

// The state of the game as the closing video starts: what the hero carries and every flag
// of the story.
bool storyEndState(const GameState& s);

}  // namespace kol::test
