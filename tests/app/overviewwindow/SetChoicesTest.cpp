// Set for Selected offers every number of a hero that set writes on its own, by the overview's
// words for it, read by the catalogue's rule, and the choice names the field that is written.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <string>

#include "app/overviewwindow/SetChoices.h"
#include "dialogs/MessageBox.h"
#include "savegame/SelectedEdits.h"
#include "support/HeroNumbers.h"
#include "support/Widgets.h"

namespace kesh {
namespace {

using testing::Named;
using testing::PlainHeroNumbers;
using testing::Press;

// The length is passed along because a string_view need not end in a NUL.
QString Words(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class SetChoicesTest : public ::testing::TestWithParam<const HeroEntry*> {
protected:
    // The message history is static and outlives a dialog, so it is emptied before and after a
    // test; the count of 1 further down relies on that.
    void SetUp() override { MessageBox::clearHistory(); }
    void TearDown() override { MessageBox::clearHistory(); }
};

TEST_P(SetChoicesTest, OffersTheHeroFieldByItsHeadingWithItsRule)
{
    const HeroEntry& entry = *GetParam();
    SetForSelectedDlg dialog(QStringLiteral("2 Heroes"), HeroChoices(EditorSettings{}));
    dialog.show();
    auto* field = Named<QComboBox>(&dialog, QStringLiteral("Field:"));
    auto* value = Named<QLineEdit>(&dialog, QStringLiteral("Value:"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(value, nullptr);
    // findText gives -1 for a heading the box lacks, which the next check reports with the entry's
    // path.
    const int index = field->findText(Words(entry.Heading()));
    ASSERT_GE(index, 0) << entry.Path << " is not offered";
    field->setCurrentIndex(index);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("range"))->text(),
              QStringLiteral("From %1 to %2").arg(entry.Rule.Min).arg(entry.Rule.Max));

    // One above the maximum is the smallest number too large for the rule. OK must answer it with
    // a single message and leave the dialog open.
    value->setText(QString::number(entry.Rule.Max + 1));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    Press(&dialog, QStringLiteral("OK"));
    EXPECT_EQ(MessageBox::history().size(), 1);
    ASSERT_TRUE(dialog.isVisible());

    // The same dialog then takes the maximum itself: the bound is inclusive, and a refusal does
    // not stand in the way of a later OK.
    value->setText(QString::number(entry.Rule.Max));
    Press(&dialog, QStringLiteral("OK"));
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // Addresses are compared, not contents: the choice is an index into HeroSetFields and must
    // lead to the very entry whose heading was picked.
    EXPECT_EQ(HeroSetFields[dialog.Choice()].Entry, &entry);
    EXPECT_EQ(dialog.Value(), entry.Rule.Max);
}

// Path becomes part of the test's name, so googletest needs it to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(HeroCatalogue, SetChoicesTest, ::testing::ValuesIn(PlainHeroNumbers()),
                         [](const ::testing::TestParamInfo<const HeroEntry*>& info) { return std::string(info.param->Path); });

} // namespace
} // namespace kesh
