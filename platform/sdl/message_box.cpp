/*
 * Runs a dialog box in the overlay loop, feeding it keys and clicks until it gives an answer.
 */
#include "platform/sdl/message_box.h"

namespace kol {

MsgAnswer askInWindow(OverlayHost& host, DialogBox& box) {
    std::optional<MsgAnswer> answer;
    const auto draw = [&box](Surface& screen) { box.draw(screen); };
    const auto onInput = [&box, &answer](const OverlayInput& input) {
        switch (input.kind) {
            case OverlayInput::Kind::Key: answer = box.key(input.key); break;
            case OverlayInput::Kind::Press: box.press(input.x, input.y); break;
            case OverlayInput::Kind::Release: answer = box.release(input.x, input.y); break;
            case OverlayInput::Kind::Wheel: break;
        }
        return answer.has_value();
    };
    // On close the answer is the box's Escape answer; Done comes only after a key or release
    // answered, so answer holds a value.
    if (runOverlay(host, draw, onInput) == OverlayEnd::Closed) return *box.key(kKeyEscape);
    return *answer;
}

}  // namespace kol
