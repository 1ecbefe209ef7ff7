/*
 * Checks the print settings of invoices and quotes, two dialogs that share one base class but
 * write different columns and session variables. The tests of the common behaviour run over a
 * table of twins, where each entry names its own columns and variables and those of the other
 * dialog, which must stay untouched. A test usually stores a format code and a margin in
 * businessinfo, opens the dialog, clicks, and then compares the row with the session. The two can
 * differ on purpose, because the margin variable is not updated in every case. The margin check
 * and the code calculation are also tested alone, without a session.
 */
#include "shell/admin/DocumentPrintSettings.h"
#include "support/Fixtures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kevra;
using kevra::test::SessionTest;

namespace {
class PrintSettingsTest : public SessionTest {
protected:
    // Column names cannot be bound as SQL parameters, so they are put into the text while the
    // values are bound. The statement has no WHERE and sets every row. The session variables are
    // not changed here; a test that compares them sets them itself.
    void store(const char *format, int code, const char *margin, const QVariant &tm)
    {
        db().exec(QStringLiteral("UPDATE businessinfo SET %1 = ?, %2 = ?").arg(QLatin1String(format), QLatin1String(margin)),
                  {code, tm});
    }
    int column(const char *name)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM businessinfo").arg(QLatin1String(name))).toInt();
    }
};

// One instance of the twin dialogs, with what it must and must not touch.
struct Twin {
    const char *name;
    std::function<std::unique_ptr<DocumentPrintSettings>(Session &)> make;
    const char *format, *margin, *otherFormat, *otherMargin;
    // Pointers to members let one test body reach either dialog's variables, as in
    // session().*t.type.
    int Session::*type;
    int Session::*tm;
    int Session::*otherType;
    int Session::*otherTm;
};

// The second entry is the first with its own and other columns and variables swapped, so each
// dialog is checked against its twin.
QList<Twin> twins()
{
    return {
        {"invoice", [](Session &s) { return std::unique_ptr<DocumentPrintSettings>(new InvoiceSettings(s)); },
         "SIF", "SITM", "QF", "QTM", &Session::InvoiceType, &Session::InvoiceTM, &Session::QuoteType,
         &Session::QuoteTM},
        {"quote", [](Session &s) { return std::unique_ptr<DocumentPrintSettings>(new QuoteSettings(s)); }, "QF",
         "QTM", "SIF", "SITM", &Session::QuoteType, &Session::QuoteTM, &Session::InvoiceType,
         &Session::InvoiceTM},
    };
}
} // namespace

TEST(PrintSettingsRules, MarginChecksRunInOrder)
{
    struct Case {
        QString margin;
        QString refusal;
    };
    const QString numeric = QStringLiteral("Please enter a numeric value between 300 and 4000");
    const QString range = QStringLiteral("Please enter a value between 300 and 4000");
    // The limits 300 and 4000 are themselves accepted, while 299 and 4001 are not. Text that is no
    // number gets the numeric message before any range is looked at; "nan" is listed because Qt's
    // conversion to double accepts that word.
    const QList<Case> cases{{"299", range}, {"4001", range}, {"0", range},   {"300", ""}, {"4000", ""},
                            {"1440", ""},   {"", numeric},   {"abc", numeric}, {"12x", numeric}, {"nan", numeric}};
    for (const Case &c : cases)
        EXPECT_EQ(PrintSettings::checkMargin(c.margin), c.refusal) << c.margin.toStdString();
}

// Choice 2 on letterhead gives 2 + 10 = 12. Choice 0 means that no option is selected and gives no
// code, with or without letterhead.
TEST(PrintSettingsRules, CodeIsTheQuantityChoicePlusTenOnLetterhead)
{
    EXPECT_EQ(PrintSettings::codeFor(1, false), 1);
    EXPECT_EQ(PrintSettings::codeFor(2, false), 2);
    EXPECT_EQ(PrintSettings::codeFor(1, true), 11);
    EXPECT_EQ(PrintSettings::codeFor(2, true), 12);
    EXPECT_FALSE(PrintSettings::codeFor(0, true).has_value());
    EXPECT_FALSE(PrintSettings::codeFor(0, false).has_value());
}

TEST_F(PrintSettingsTest, DialogShowsTheStoredChoice)
{
    struct Case {
        int code;
        bool option1, option2, letterhead;
    };
    // Code 11 is taken apart into option 1 and letterhead, 12 into option 2 and letterhead. Code 7
    // fits neither option, so nothing is checked. The margin box is filled in all cases, even
    // where it is hidden.
    const QList<Case> cases{{1, true, false, false}, {2, false, true, false}, {11, true, false, true},
                            {12, false, true, true}, {7, false, false, false}};
    for (const Twin &t : twins()) {
        for (const Case &c : cases) {
            store(t.format, c.code, t.margin, 900);
            auto dlg = t.make(session());
            EXPECT_EQ(dlg->InvType[1]->isChecked(), c.option1) << t.name << c.code;
            EXPECT_EQ(dlg->InvType[2]->isChecked(), c.option2) << t.name << c.code;
            EXPECT_EQ(dlg->HeadCheck->isChecked(), c.letterhead) << t.name << c.code;
            EXPECT_EQ(!dlg->TM->isHidden(), c.letterhead) << t.name << c.code;
            EXPECT_EQ(!dlg->MarginLbl->isHidden(), c.letterhead) << t.name << c.code;
            EXPECT_EQ(dlg->TM->text(), QStringLiteral("900"));
        }
    }
}

TEST_F(PrintSettingsTest, LetterheadWithoutQuantityStoresTwelveAndTouchesOnlyItsOwnValues)
{
    for (const Twin &t : twins()) {
        store(t.format, 1, t.margin, 1440);
        store(t.otherFormat, 2, t.otherMargin, 1000);
        // The other dialog's variables get the same values as its columns, so an unwanted write to
        // either place shows up below.
        session().*t.otherType = 2;
        session().*t.otherTm = 1000;
        auto dlg = t.make(session());
        dlg->InvType[2]->click();
        dlg->HeadCheck->click();
        EXPECT_FALSE(dlg->TM->isHidden());
        // The box takes four digits and already holds 1440, so it must be emptied before new
        // digits can go in.
        dlg->TM->clear();
        QTest::keyClicks(dlg->TM, "500");
        dlg->SaveBttn->click();
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << t.name;
        EXPECT_EQ(column(t.format), 12) << t.name;
        EXPECT_EQ(column(t.margin), 500) << t.name;
        EXPECT_EQ(session().*t.type, 12) << t.name;
        EXPECT_EQ(session().*t.tm, 500) << t.name;
        EXPECT_EQ(column(t.otherFormat), 2) << t.name;
        EXPECT_EQ(column(t.otherMargin), 1000) << t.name;
        EXPECT_EQ(session().*t.otherType, 2) << t.name;
        EXPECT_EQ(session().*t.otherTm, 1000) << t.name;
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PrintSettingsTest, MarginIsCheckedAndWrittenEvenWhileHidden)
{
    for (const Twin &t : twins()) {
        // 100 lies below the range and code 1 has no letterhead, so the refusal comes from a box
        // the user cannot see.
        store(t.format, 1, t.margin, 100);
        session().*t.tm = 100;
        auto dlg = t.make(session());
        dlg->InvType[2]->click();
        dlg->SaveBttn->click();
        EXPECT_EQ(boxes.lastText(), QStringLiteral("Please enter a value between 300 and 4000")) << t.name;
        EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Cannot Save"));
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(column(t.format), 1) << "nothing is written after a refusal";

        // Without the letterhead the margin column is written, the margin variable is not.
        dlg->HeadCheck->click();
        // Checking the letterhead brings the margin box up so it can be corrected; unchecking it
        // again hides the box but keeps the 2000. Option 2 is still chosen from before the
        // refusal, so the code saved is 2.
        EXPECT_FALSE(dlg->TM->isHidden());
        dlg->TM->setText(QStringLiteral("2000"));
        dlg->HeadCheck->click();
        dlg->SaveBttn->click();
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << t.name;
        EXPECT_EQ(column(t.format), 2);
        EXPECT_EQ(column(t.margin), 2000);
        EXPECT_EQ(session().*t.type, 2);
        EXPECT_EQ(session().*t.tm, 100) << "reaches the variable at the next login";
    }
}

TEST_F(PrintSettingsTest, UnknownCodeIsKeptWhenNoOptionIsChosen)
{
    // 800 is a valid margin, so the save gets past the margin check and the test is about the code
    // alone.
    store("SIF", 7, "SITM", 800);
    session().InvoiceType = 7;
    InvoiceSettings dlg(session());
    dlg.SaveBttn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(column("SIF"), 7);
    EXPECT_EQ(column("SITM"), 800);
    EXPECT_EQ(session().InvoiceType, 7);
    EXPECT_EQ(dlg.storedCode(), 7);
}

TEST_F(PrintSettingsTest, MarginBoxTakesFourDigitsOnly)
{
    store("QF", 11, "QTM", 1440);
    QuoteSettings dlg(session());
    dlg.TM->clear();
    // The digits in this text are 5, 0, 1, 2 and 3; the other characters are dropped, and the 3 no
    // longer fits after four digits.
    QTest::keyClicks(dlg.TM, "5a-0.1x23");
    EXPECT_EQ(dlg.TM->text(), QStringLiteral("5012"));
    dlg.TM->clear();
    // No letter gets in, so the box is still empty at Save and gets the numeric message, not the
    // range one.
    QTest::keyClicks(dlg.TM, "abc");
    dlg.SaveBttn->click();
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Please enter a numeric value between 300 and 4000"));
}

TEST_F(PrintSettingsTest, CancelLeavesTheRowAndVariables)
{
    store("SIF", 1, "SITM", 1440);
    session().InvoiceType = 1;
    session().InvoiceTM = 1440;
    InvoiceSettings dlg(session());
    dlg.InvType[2]->click();
    dlg.HeadCheck->click();
    // 700 is within the range and an option is chosen, so Save would have stored all of this.
    dlg.TM->setText(QStringLiteral("700"));
    dlg.CancelBttn->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(column("SIF"), 1);
    EXPECT_EQ(column("SITM"), 1440);
    EXPECT_EQ(session().InvoiceType, 1);
    EXPECT_EQ(session().InvoiceTM, 1440);
}
