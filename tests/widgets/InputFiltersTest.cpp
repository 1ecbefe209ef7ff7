#include "common/ui/InputFilters.h"
#include "support/ReadableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kevra::ui;

namespace {

struct KeyCase {
    const char *text;
    char16_t typed;
    bool passes;
};

// A window with boxes that can really take the focus.
struct Boxes {
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);
    Boxes()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }
};

} // namespace

TEST(InputFilters, DigitKeyPassesOnlyDigitsAndBackspaceBelowTheLimit)
{
    const KeyCase cases[] = {
        {"", u'0', true},       {"12", u'9', true},    {"12", u'a', false},  {"12", u'-', false},
        {"12", u' ', false},    {"12", u'.', false},   {"12", u'/', false},  {"12", u'\b', true},
        {"123456789", u'1', false}, // at the limit nothing but Backspace
        {"123456789", u'\b', true}, {"12345678", u'1', true},
    };
    for (const KeyCase &c : cases) {
        EXPECT_EQ(digitKeyPasses(QString::fromLatin1(c.text), QChar(c.typed), 9), c.passes)
            << c.text << " + " << char(c.typed);
    }
}

// The amount boxes judge a typed character by the text it would leave: digits and one point, two
// decimals, the books' ceiling of 999,999,999,999.99.
TEST(InputFilters, NumericKeyPassesWhatLeavesAnAmountWithinTheCeiling)
{
    const KeyCase cases[] = {
        {"1", u'1', true},          {"12.", u'.', true},       {"12.5", u'5', true},     {"12.5.", u'.', false},
        {"12/", u'/', false},       {"12-", u'-', false},      {"12a", u'a', false},     {"12 ", u' ', false},
        {"12.34", u'4', true},      {"12.345", u'5', false},   {"1.234", u'.', false}, // a third decimal
        {"999999999999.99", u'9', true}, {"1000000000000", u'0', false}, {"9999999999999", u'9', false},
        {"99999999999999999999", u'9', false}, // beyond the range of cents
        {"9999999", u'\b', true},   {"12abc3", u'3', true}, // no amount at all: the save judges
    };
    for (const KeyCase &c : cases) {
        EXPECT_EQ(numericKeyPasses(QString::fromLatin1(c.text), QChar(c.typed)), c.passes)
            << c.text << " + " << char(c.typed);
    }
    EXPECT_TRUE(amountCellKeyPasses("-12.34"));
    EXPECT_TRUE(amountCellKeyPasses("1,234.5x"));
    EXPECT_FALSE(amountCellKeyPasses("12.345"));
    EXPECT_DOUBLE_EQ(leadingNumber("12.5.3x"), 12.5);
    EXPECT_DOUBLE_EQ(leadingNumber(""), 0.0);
    EXPECT_DOUBLE_EQ(leadingNumber("abc"), 0.0);
}

// The text a typed character leaves: the selection replaced, or the character at the cursor.
TEST(InputFilters, TextAfterTypingReplacesTheSelection)
{
    QLineEdit box;
    box.setText("999999999999.99");
    box.selectAll();
    EXPECT_EQ(textAfterTyping(&box, "5"), "5");
    box.setSelection(12, 3);
    EXPECT_EQ(textAfterTyping(&box, "."), "999999999999.");
    box.deselect();
    box.setCursorPosition(0);
    EXPECT_EQ(textAfterTyping(&box, "1"), "1999999999999.99");
}

TEST(InputFilters, SerialBoxTakesDigitsUpToItsMaximumLength)
{
    Boxes w;
    w.first->setMaxLength(8);
    FilterDigitKey(w.first, 9);
    QTest::keyClicks(w.first, "12a-. 3/x");
    EXPECT_EQ(w.first->text(), "123");
    QTest::keyClicks(w.first, "456789");
    EXPECT_EQ(w.first->text(), "12345678"); // the box's maximum length holds the ninth digit
    QTest::keyClick(w.first, Qt::Key_Backspace);
    EXPECT_EQ(w.first->text(), "1234567");
    // Enter and Tab are keys, not characters: they still reach the screen.
    QTest::keyClick(w.first, Qt::Key_Tab);
    EXPECT_TRUE(w.second->hasFocus());
}

TEST(InputFilters, FullDigitBoxRefusesADigitEvenOverASelection)
{
    Boxes w;
    FilterDigitKey(w.first, 3);
    QTest::keyClicks(w.first, "1234");
    EXPECT_EQ(w.first->text(), "123");
    w.first->selectAll();
    QTest::keyClick(w.first, '7');
    EXPECT_EQ(w.first->text(), "123");
    QTest::keyClick(w.first, Qt::Key_Backspace); // deletes the selection
    EXPECT_EQ(w.first->text(), "");
}

TEST(InputFilters, AmountBoxTakesOneDecimalPointTwoDecimalsAndStopsAtTheCeiling)
{
    Boxes w;
    FilterNumericKey(w.first);
    QTest::keyClicks(w.first, "12.5./-x");
    EXPECT_EQ(w.first->text(), "12.5");
    QTest::keyClicks(w.first, "67");
    EXPECT_EQ(w.first->text(), "12.56");

    w.first->setText("99999999999");
    w.first->end(false);
    QTest::keyClick(w.first, '9');
    EXPECT_EQ(w.first->text(), "999999999999");
    QTest::keyClick(w.first, '9');
    EXPECT_EQ(w.first->text(), "999999999999");
    QTest::keyClicks(w.first, ".999");
    EXPECT_EQ(w.first->text(), "999999999999.99");
    QTest::keyClick(w.first, Qt::Key_Backspace);
    EXPECT_EQ(w.first->text(), "999999999999.9");
    // Over a selection: the text that results is judged, not the one the box holds.
    w.first->selectAll();
    QTest::keyClicks(w.first, "50");
    EXPECT_EQ(w.first->text(), "50");
}

// A pasted amount with more than two decimals is shown rounded to the cent at once.
TEST(InputFilters, AmountBoxShowsAPastedAmountRoundedToTheCent)
{
    Boxes w;
    FilterNumericKey(w.first);
    QApplication::clipboard()->setText("1,234.565");
    QTest::keyClick(w.first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.first->text(), "1234.57");
    w.first->clear();
    QApplication::clipboard()->setText("12.5x");
    QTest::keyClick(w.first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.first->text(), "12.5x"); // no amount: left for the save to refuse
}

TEST(InputFilters, TabbingIntoABoxSelectsItsWholeTextSoTypingReplacesIt)
{
    Boxes w;
    w.second->setText("old remarks");
    SelectAllOnFocus(w.second);
    QTest::keyClick(w.first, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.second->hasFocus());
    EXPECT_EQ(w.second->selectedText(), "old remarks");
    QTest::keyClicks(w.second, "new");
    EXPECT_EQ(w.second->text(), "new");

    // A click selects the whole text too.
    w.first->setFocus();
    QTest::mouseClick(w.second, Qt::LeftButton, {}, QPoint(5, w.second->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.second->selectedText(), "new");
}

TEST(InputFilters, ABoxEnteredWithANameLongerThanItselfStillShowsTheNamesStart)
{
    // The company's name in a box of a few words: entered by Tab, by a click, or as the dialog
    // opens on it, it is selected whole and still read from its start, not from "...(Pvt) Ltd."
    const QString name = "Kevra Textile Spinning, Weaving, Dyeing, Printing & Garment Export Company (Pvt) Ltd.";
    Boxes w;
    w.window.setFixedWidth(200);
    w.second->setText(name);
    SelectAllOnFocus(w.second);
    QTest::keyClick(w.first, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.second->hasFocus());
    EXPECT_EQ(w.second->selectedText(), name);
    EXPECT_TRUE(kevra::test::showsTextFromStart(w.second)) << "by Tab";
    const QStringList fromEnd = kevra::test::boxesShowingTheirEnd(&w.window);
    EXPECT_TRUE(fromEnd.isEmpty()) << fromEnd.join('\n').toStdString();

    w.first->setFocus();
    QTest::mouseClick(w.second, Qt::LeftButton, {}, QPoint(w.second->width() - 5, w.second->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.second->selectedText(), name);
    EXPECT_TRUE(kevra::test::showsTextFromStart(w.second)) << "by a click";

    // Typing replaces the whole name as before.
    QTest::keyClicks(w.second, "Kevra");
    EXPECT_EQ(w.second->text(), "Kevra");
}
