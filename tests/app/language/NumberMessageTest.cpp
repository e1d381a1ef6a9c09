// A number refused in an editor is refused in the window's language; English says what
// kesh-cli says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>

#include <string>
#include <string_view>

#include "app/language/Language.h"
#include "dialogs/NumberCheck.h"

namespace kesh {
namespace {

// Each row checks a typed text against a NumberRule in one language and expects no value and an
// exact message. The fixture sets the language before the body runs and removes the translators
// afterwards, so no row inherits another's language. English rows also pass the text to
// ReadNumber, whose message must be identical.
struct MessageCase {
    const char* Name;
    const char* Language;
    NumberRule Rule;
    const char* Typed;
    const char* Message;
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.Name; }

class NumberMessage : public ::testing::TestWithParam<MessageCase> {
protected:
    // CheckNumber is given no language, so the one the application speaks at the time of the call
    // decides the message.
    void SetUp() override { SpeakLanguage(*qApp, QLatin1String(GetParam().Language)); }
    void TearDown() override
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_P(NumberMessage, SaysWhatToTypeInTheWindowsLanguage)
{
    const MessageCase& c = GetParam();
    const NumberCheck check = CheckNumber(c.Rule, QString::fromUtf8(c.Typed));
    EXPECT_FALSE(check.Value.has_value());
    // The expected texts are UTF-8, as the Russian rows hold Cyrillic letters.
    EXPECT_EQ(check.Message, QString::fromUtf8(c.Message));
    // The same refusal as the one kesh-cli gives, word for word in English.
    if (std::string_view(c.Language) == "en") {
        EXPECT_EQ(check.Message.toStdString(), ReadNumber(c.Rule, c.Typed).Message);
    }
}

// 100 fits the signed 32-bit kind but not the rule, so the message names the rule's range, 0 to
// 99.
constexpr NumberRule Attack{NumberKind::Signed32, 0, 99};
// Two ranges can be reported here: 7 fits a byte but exceeds 3, giving "1 to 3", while 300 and -1
// fit no unsigned byte, giving "0 to 255".
constexpr NumberRule Skill{NumberKind::Unsigned8, 1, 3};

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberMessage,
    ::testing::Values(MessageCase{"EnglishNoNumber", "en", Attack, "abc", "Please enter an integer."},
                      MessageCase{"EnglishOutOfRange", "en", Attack, "100", "Please enter an integer between 0 and 99."},
                      MessageCase{"EnglishNoByte", "en", Skill, "300", "Please enter an integer between 0 and 255."},
                      MessageCase{"GermanNoNumber", "de", Attack, "abc", "Bitte geben Sie eine ganze Zahl ein."},
                      MessageCase{"GermanOutOfRange", "de", Attack, "100", "Bitte geben Sie eine ganze Zahl zwischen 0 und 99 ein."},
                      MessageCase{"RussianOutOfRange", "ru", Skill, "7", "Введите целое число от 1 до 3."},
                      MessageCase{"RussianNoByte", "ru", Skill, "-1", "Введите целое число от 0 до 255."}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh
