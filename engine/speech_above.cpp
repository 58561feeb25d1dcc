// Lines shown above whoever says them: the hero where he stands, the room's characters where
// the room's layout puts their heads.
#include "engine/game.h"
#include "engine/world.h"

namespace kol {

namespace {

// A few words a line.
constexpr int kBubbleWrapWidth = 240;

// In the hero's standing and walking pictures the top of his hair is this far below his
// block's top edge, and the middle of his head this far right of its left edge (the side he
// faces moves it).
constexpr int kHeroHeadTop = 10;
constexpr int kHeroHeadRightFacing = 78, kHeroHeadLeftFacing = 83;

Color colorOf(SpeechColor c) { return {c.r, c.g, c.b}; }

}  // namespace

void Game::buildSpeechBubble() {
    speechBubble.setVisible(false);
    speechBubble.setWrapWidth(kBubbleWrapWidth);
    speechBubble.setCentred(true);
    speechBubble.setOutline(kBlack);
    // A press on the words is a press on the room: it ends the line like any other.
    speechBubble.setTakesPresses(false);
    bubbleTimer.onTick = [this] { HideSpeechBubble(); };
}

std::span<const Speaker> Game::roomSpeakers() const {
    const auto room = static_cast<std::size_t>(s.CurrentRoom);
    return room < world_.speakers.size() ? world_.speakers[room] : std::span<const Speaker>{};
}

Point Game::HeroHead() const {
    const int across = heroPictureFacesLeft() ? kHeroHeadLeftFacing : kHeroHeadRightFacing;
    return {heroDrawX() + across, s.HeroY + kHeroHeadTop};
}

void Game::ShowAboveSpeaker(const std::string& line, LineKind kind) {
    HideSpeechBubble();
    if (kind == LineKind::Prompt || !speechAboveSpeakers) return;
    const LineSpeaker who = lineSpeaker(line, world_.heroName, roomSpeakers());
    if (!who.speaker && s.HeroVisible != 1) return;
    bubbleHead_ = who.speaker ? std::optional(who.speaker->head) : std::nullopt;
    bubbleKind_ = kind;
    speechBubble.setColor(colorOf(who.speaker ? who.speaker->color : world_.heroColor));
    speechBubble.setCaption(who.words);
    speechBubble.setVisible(true);
    placeSpeechBubble();
    // A spoken line's own timer ends it; any other line stays for as long as it takes to read.
    if (kind == LineKind::Said) {
        bubbleTimer.setInterval(int(readingTimeMs(who.words)));
        bubbleTimer.setEnabled(true);
    }
}

void Game::HideSpeechBubble() {
    bubbleTimer.setEnabled(false);
    speechBubble.setVisible(false);
}

// The hero may walk while his line shows: it follows him in every composed frame.
void Game::placeSpeechBubble() {
    if (!speechBubble.visible()) return;
    const Point at = bubblePlace(bubbleHead_.value_or(HeroHead()), speechBubble.width(), speechBubble.height(),
                                 kClientWidth, verbBar.y());
    speechBubble.moveTo(at.x, at.y);
}

}  // namespace kol
