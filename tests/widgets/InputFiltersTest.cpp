#include "common/ui/InputFilters.h"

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

TEST(InputFilters, NumericKeyPassesOneDecimalPointBelowTheCeiling)
{
    const KeyCase cases[] = {
        {"", u'1', true},         {"12", u'.', true},        {"12.", u'5', true},     {"12.5", u'.', false},
        {"12", u'/', false},      {"12", u'-', false},       {"12", u'a', false},     {"12", u' ', false},
        {"999999", u'9', true},   {"9999999", u'0', false},  {"9999999", u'.', false}, {"9999999", u'\b', true},
        {"9999999.5", u'1', false}, {"12abc", u'3', true}, // the leading number counts
    };
    for (const KeyCase &c : cases) {
        EXPECT_EQ(numericKeyPasses(QString::fromLatin1(c.text), QChar(c.typed)), c.passes)
            << c.text << " + " << char(c.typed);
    }
    EXPECT_DOUBLE_EQ(leadingNumber("12.5.3x"), 12.5);
    EXPECT_DOUBLE_EQ(leadingNumber(""), 0.0);
    EXPECT_DOUBLE_EQ(leadingNumber("abc"), 0.0);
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

TEST(InputFilters, AmountBoxTakesOneDecimalPointAndStopsAtTheCeiling)
{
    Boxes w;
    FilterNumericKey(w.first);
    QTest::keyClicks(w.first, "12.5./-x");
    EXPECT_EQ(w.first->text(), "12.5");

    w.first->setText("999999");
    w.first->end(false);
    QTest::keyClick(w.first, '9');
    EXPECT_EQ(w.first->text(), "9999999");
    QTest::keyClicks(w.first, "9.");
    EXPECT_EQ(w.first->text(), "9999999");
    QTest::keyClick(w.first, Qt::Key_Backspace);
    EXPECT_EQ(w.first->text(), "999999");
}

TEST(InputFilters, UnsignedAmountBoxRefusesWhatCanNeverBeAnAmountOfZeroOrMore)
{
    struct Case {
        const char *text;
        QValidator::State state;
    } cases[] = {
        {"1500.50", QValidator::Acceptable}, {"1,500.50", QValidator::Acceptable}, {" 7 ", QValidator::Acceptable},
        {"0", QValidator::Acceptable},       {".5", QValidator::Acceptable},
        // what typing on can still complete
        {"", QValidator::Intermediate},      {"1,", QValidator::Intermediate},  {"1,50", QValidator::Intermediate},
        {".", QValidator::Intermediate},
        // never an amount of 0 or more
        {"-100", QValidator::Invalid},       {"(5.00)", QValidator::Invalid},   {"+-5", QValidator::Invalid},
        {"5x", QValidator::Invalid},         {"1e5", QValidator::Invalid},      {"1.2.3", QValidator::Invalid},
        {"1 000", QValidator::Invalid},      {"-", QValidator::Invalid},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unsignedAmountState(QString::fromLatin1(c.text)), c.state) << c.text;

    // Pasted text goes through the same judgement; text the program sets is shown as it is.
    Boxes w;
    AcceptUnsignedAmount(w.first);
    w.first->setText("12");
    w.first->selectAll();
    w.first->insert("-100");
    EXPECT_EQ(w.first->text(), "12");
    w.first->setText(" (12.00)");
    EXPECT_EQ(w.first->text(), " (12.00)");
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
