/*
 * Tests how the headless platform routes scripted mouse and key input to forms, picture boxes and
 * labels. The fixture builds one form whose handlers log every event they get, and run() clears
 * the log, runs the platform for one step so that queued input is delivered, and returns what was
 * logged. A press goes to the topmost visible control that takes presses, and the matching release
 * goes to that same control. Keys go to the form in front. Message boxes take their answers from a
 * queue, falling back to a default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace kol {
namespace {

using Log = std::vector<std::string>;

// Formats a point as "(x,y)" for the log entries.
std::string at(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// A 200 x 100 form with a label "OTA" at (10, 10), a picture box at (100, 0) 50 x 50 holding
// a label at (5, 30) of the box, and every handler logging what it got.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        // Only the form and the box log moves; labels have no move handler, so a move over a label
        // leaves no entry.
        form.onMouseDown = [this](int b, int x, int y) { log.push_back("form down " + std::to_string(b) + at(x, y)); };
        form.onMouseUp = [this](int b, int x, int y) { log.push_back("form up " + std::to_string(b) + at(x, y)); };
        form.onMouseMove = [this](int x, int y) { log.push_back("form move" + at(x, y)); };
        form.onKeyDown = [this](int k, int) { log.push_back("form key " + std::to_string(k)); };
        form.onKeyUp = [this](int k, int) { log.push_back("form key up " + std::to_string(k)); };
        box.onMouseMove = [this](int x, int y) { log.push_back("box move" + at(x, y)); };
        // Both labels get the same caption and logging; name() gives "Ota" or "Apua", the name
        // passed in their constructors.
        for (Label* l : {&verb, &inBox}) {
            l->setCaption("OTA");
            l->onMouseDown = [this, l](int b) { log.push_back(l->name() + " down " + std::to_string(b)); };
            l->onMouseUp = [this, l](int b) { log.push_back(l->name() + " up " + std::to_string(b)); };
        }
        // Showing the form puts it in front, where it receives the scripted input.
        form.show();
    }
    Log run() {
        log.clear();
        platform.runFor(1);
        return log;
    }
    HeadlessPlatform platform{HeadlessConfig{std::filesystem::temp_directory_path()}};
    Form form{platform, {"game", "Kolmurska", 200, 100}};
    PictureBox box{form, "bar", 100, 0, 50, 50, kBlack};
    Label verb{form, nullptr, "Ota", 10, 10, FontSize::Pt12, kWhite};
    // The label sits at (5, 30) inside the box, which places it at (105, 30) on the form.
    Label inBox{form, &box, "Apua", 5, 30, FontSize::Pt975, kWhite};
    Log log;
};

TEST_F(InputTest, PressesGoToLabelsThenBoxesThenTheForm) {
    // The caption must give the label a real size, or the click at (12, 12) would miss it.
    ASSERT_GT(verb.width(), 20);
    ASSERT_GT(verb.height(), 10);
    platform.click(1, 12, 12);
    EXPECT_EQ(run(), (Log{"Ota down 1", "Ota up 1"}));
    platform.click(2, 120, 10);
    // A right click on the box reports coordinates in the box's own frame: 120 - 100 = 20. The box
    // takes the press, so the form logs nothing, and the box has only a move handler to log with.
    EXPECT_EQ(run(), (Log{"box move(20,10)"}));
    // The point (107, 32) is (7, 2) into the label inside the box, so that label, not the box,
    // takes the press.
    platform.click(1, 107, 32);
    EXPECT_EQ(run(), (Log{"Apua down 1", "Apua up 1"}));
    // Nothing covers (5, 90), so the form gets the move, the press and the release, with their
    // button number.
    platform.click(4, 5, 90);
    EXPECT_EQ(run(), (Log{"form move(5,90)", "form down 4(5,90)", "form up 4(5,90)"}));
    platform.key(kKeyEscape);
    // A key press logs both its down and its up; 27 is the key code as it appears in the log.
    EXPECT_EQ(run(), (Log{"form key 27", "form key up 27"}));
}

TEST_F(InputTest, HiddenControlsLetPressesThrough) {
    verb.setVisible(false);
    platform.mouseDown(1, 12, 12);
    EXPECT_EQ(run(), (Log{"form down 1(12,12)"}));
    platform.mouseUp(1, 12, 12);
    run();
    box.setVisible(false);  // hides the label inside it too
    platform.mouseDown(2, 107, 32);
    EXPECT_EQ(run(), (Log{"form down 2(107,32)"}));
}

// The label pressed at (12, 12) also gets the release at (60, 80). The move in between is not
// passed to the form.
TEST_F(InputTest, TheControlPressedGetsTheRelease) {
    platform.mouseDown(1, 12, 12);
    platform.mouseMove(60, 80);
    platform.mouseUp(1, 60, 80);
    EXPECT_EQ(run(), (Log{"Ota down 1", "Ota up 1"}));
    platform.mouseDown(1, 60, 80);
    platform.mouseMove(12, 12);
    platform.mouseUp(1, 12, 12);
    // The reverse also holds: a press that starts on the form keeps the release on the form, even
    // when it ends over the label.
    EXPECT_EQ(run(), (Log{"form down 1(60,80)", "form move(12,12)", "form up 1(12,12)"}));
}

TEST_F(InputTest, TheFormInFrontTakesInput) {
    // A newly shown form goes in front. This one has no key-up handler, so each key logs only one
    // entry.
    Form other(platform, {"cut", "", 200, 100});
    other.onKeyDown = [this](int k, int) { log.push_back("other key " + std::to_string(k)); };
    other.show();
    EXPECT_EQ(platform.frontForm(), &other);
    platform.key(kKeySpace);
    EXPECT_EQ(run(), (Log{"other key 32"}));
    form.show();
    platform.key(kKeySpace);
    EXPECT_EQ(run(), (Log{"form key 32", "form key up 32"}));
    // Hiding the front form brings the one behind it back to the front.
    form.hide();
    platform.key(kKeySpace);
    EXPECT_EQ(run(), (Log{"other key 32"}));
}

// A key held while another form comes to the front: its repeats end nothing there, its
// release goes where its press went, and only a new press reaches the new form.
TEST_F(InputTest, AHeldKeyRepeatsToNobodyAndIsReleasedWhereItWasPressed) {
    Form other(platform, {"cut", "", 200, 100});
    other.onKeyDown = [this](int k, int) { log.push_back("other key " + std::to_string(k)); };
    other.onKeyUp = [this](int k, int) { log.push_back("other key up " + std::to_string(k)); };
    platform.keyDown(kKeySpace);
    platform.keyDown(kKeySpace);  // held: a repeat
    // The second keyDown while the key is held is a repeat, and it adds no second entry.
    EXPECT_EQ(run(), (Log{"form key 32"}));
    other.show();
    platform.keyDown(kKeySpace);
    EXPECT_EQ(run(), Log{}) << "a repeat of a key pressed before the form came";
    platform.keyUp(kKeySpace);
    // The release goes to the first form, which got the press, even though the other form is now
    // in front.
    EXPECT_EQ(run(), (Log{"form key up 32"}));
    platform.keyDown(kKeySpace);
    platform.keyDown(kKeySpace);
    platform.keyUp(kKeySpace);
    // Only a fresh press after the release reaches the new front form; the repeat again adds
    // nothing.
    EXPECT_EQ(run(), (Log{"other key 32", "other key up 32"}));
}

// A label that lets presses through: the press, the move and the release reach the form
// beneath as if the label were not there.
TEST_F(InputTest, ALabelThatLetsPressesThroughTakesNone) {
    // The label stays visible but passes every press through to the form beneath it.
    verb.setTakesPresses(false);
    platform.click(1, 12, 12);
    EXPECT_EQ(run(), (Log{"form move(12,12)", "form down 1(12,12)", "form up 1(12,12)"}));
}

TEST_F(InputTest, ScriptedInputWaitsForItsTime) {
    // The second argument is a time; events are delivered in time order, not in the order they
    // were queued.
    platform.keyDown(65, 40);
    platform.keyDown(66, 20);
    // Running until 30 delivers the key due at 20 but not the one due at 40; running until 40 then
    // delivers it.
    platform.runUntil(30);
    EXPECT_EQ(log, (Log{"form key 66"}));
    platform.runUntil(40);
    EXPECT_EQ(log, (Log{"form key 66", "form key 65"}));
}

TEST_F(InputTest, CloseButtonReachesItsForm) {
    bool closed = false;
    form.onCloseRequest = [&] { closed = true; };
    // This stands in for the window's close button; the request reaches onCloseRequest only when
    // the platform runs.
    platform.requestClose(form);
    run();
    EXPECT_TRUE(closed);
}

// Each answer fits its box's buttons: an OK box answers Ok, and Yes/No boxes take Yes and No from
// the queue in order, answering No once the queue is empty.
TEST(MessageBoxes, AnswerFromTheScriptOrByDefault) {
    HeadlessPlatform platform{HeadlessConfig{std::filesystem::temp_directory_path()}};
    platform.queueAnswer(MsgAnswer::Yes);
    platform.queueAnswer(MsgAnswer::Ok);
    platform.queueAnswer(MsgAnswer::No);
    const struct {
        MsgButtons buttons;
        MsgAnswer expected;
    } boxes[] = {
        {MsgButtons::Ok, MsgAnswer::Ok},     // the queued Yes is not for an OK box
        {MsgButtons::YesNo, MsgAnswer::Yes},
        {MsgButtons::Ok, MsgAnswer::Ok},
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::YesNo, MsgAnswer::No},  // queue empty
        {MsgButtons::Ok, MsgAnswer::Ok},
    };
    for (const auto& b : boxes) EXPECT_EQ(platform.messageBox("Kysymys?", b.buttons, true), b.expected);
    // Every box is recorded with its text, its info flag (the third argument) and the answer it
    // gave.
    ASSERT_EQ(platform.messageBoxes().size(), std::size(boxes));
    EXPECT_EQ(platform.messageBoxes()[1].text, "Kysymys?");
    EXPECT_TRUE(platform.messageBoxes()[1].info);
    EXPECT_EQ(platform.messageBoxes()[1].answer, MsgAnswer::Yes);
}

}  // namespace
}  // namespace kol
