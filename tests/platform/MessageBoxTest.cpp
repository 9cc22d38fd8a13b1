/*
 * Checks how a question is answered when nobody can click. With no display, the text goes to
 * standard error and the request's default is returned; with a script in place, prepared answers
 * are used up first and the defaults follow. The script also records what was asked.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/ScopedEnvironment.h"
#include "support/Utf8.h"

using platform::MessageBoxAnswer;
using platform::MessageBoxButtons;
using platform::MessageBoxRequest;

namespace {

// The default is No, so a Yes in the tests can only come from a script.
MessageBoxRequest Question(const char* text) {
    MessageBoxRequest request;
    request.caption = "ころころ";
    request.text = text;
    request.buttons = MessageBoxButtons::YesNo;
    request.defaultAnswer = MessageBoxAnswer::No;
    return request;
}

}  // namespace

TEST(MessageBox, WithNoDisplayTheTextGoesToStandardErrorAsUtf8AndTheDefaultAnswers) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::ShowMessageBox(Question("よろしいですか？")), MessageBoxAnswer::No);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), Utf8(u8"ころころ: よろしいですか？\n"));
}

TEST(MessageBox, ScriptedAnswersAreTakenInOrderFromAnyThreadThenTheDefaults) {
    platform::ScriptedMessageBoxes script({MessageBoxAnswer::Yes, MessageBoxAnswer::No});
    std::vector<MessageBoxAnswer> answers;
    // Joined at once, so the calls keep their order and the vector is never touched by two threads
    // together.
    std::thread([&] { answers.push_back(platform::ShowMessageBox(Question("one"))); }).join();
    answers.push_back(platform::ShowMessageBox(Question("two")));
    // Both scripted answers are used up by now, so this one gets its own default, No.
    answers.push_back(platform::ShowMessageBox(Question("three")));
    // Only the text is set, so the answer Ok comes from the request's initial values.
    MessageBoxRequest notice;
    notice.text = "four";
    answers.push_back(platform::ShowMessageBox(notice));

    EXPECT_EQ(answers, (std::vector{MessageBoxAnswer::Yes, MessageBoxAnswer::No, MessageBoxAnswer::No,
                                    MessageBoxAnswer::Ok}));
    EXPECT_EQ(script.ShownTexts(), (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(script.Shown()[0].buttons, MessageBoxButtons::YesNo);
}
