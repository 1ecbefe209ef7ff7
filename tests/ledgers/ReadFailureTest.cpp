// A report screen whose reading of the book fails (a locked, full or damaged file) tells the
// failure in a box and stays usable; nothing escapes the button's slot and nothing is printed.
#include "BalancesFixture.h"

#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/CashBalances.h"
#include "ledgers/CustomerBalances.h"
#include "ledgers/DailyJournal.h"
#include "ledgers/JobLedgers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace kevra;
using namespace kevra::ledgers;
using namespace kevra::test;

// Each screen is opened while the book is whole, then Transactions is renamed away so that the
// reading behind its buttons fails, and the buttons are clicked one after another on that same
// screen. A later button therefore also shows that the earlier failure left the screen working.
TEST_F(BalancesTest, ReportScreensTellAFailedReadAndStayUsable)
{
    session().AccListRst.load(db()); // the ledger's code box names its account from it
    db().insert("Jobs", {"JobNo", "JobDate", "JobDesc", "CustomerName"}, {101, "2026-07-01", "Roof repair", "Zahid"});
    struct Case {
        const char *name;
        // Returns a new screen that nobody owns yet; the loop below takes it into a unique_ptr, so
        // it is deleted at the end of its case.
        std::function<QWidget *()> open; // the screen, ready for its button
        // Casts the widget back without a check, so open and buttons of one case must agree on the
        // class.
        std::function<std::vector<QPushButton *>(QWidget *)> buttons;
    };
    const Case cases[] = {
        {"account ledger",
         [&] {
             auto *s = new AccLedgers(session());
             s->ACodeTxt->setText(QString::number(kCash));
             return s;
         },
         [](QWidget *w) {
             auto *s = static_cast<AccLedgers *>(w);
             return std::vector<QPushButton *>{s->ViewBttn, s->PrintBttn, s->ExcelBttn};
         }},
        {"trial balance", [&] { return new AccBalances(session()); },
         [](QWidget *w) {
             auto *s = static_cast<AccBalances *>(w);
             return std::vector<QPushButton *>{s->ViewBttn, s->PrintBttn, s->ExcelBttn};
         }},
        {"customer balances", [&] { return new CustomerBalances(session()); },
         [](QWidget *w) {
             auto *s = static_cast<AccBalFrame *>(w);
             return std::vector<QPushButton *>{s->ViewBttn, s->PrintBttn};
         }},
        {"cash balances", [&] { return new CashBalances(session()); },
         [](QWidget *w) {
             auto *s = static_cast<AccBalFrame *>(w);
             return std::vector<QPushButton *>{s->ViewBttn, s->PrintBttn};
         }},
        {"day book", [&] { return new DailyJournal(session()); },
         [](QWidget *w) {
             auto *s = static_cast<DailyJournal *>(w);
             return std::vector<QPushButton *>{s->ViewBttn, s->PrintBttn};
         }},
        {"job ledger",
         [&] {
             auto *s = new JobLedgers(session());
             s->JobList->setCurrentIndex(0);
             return s;
         },
         [](QWidget *w) {
             auto *s = static_cast<JobLedgers *>(w);
             return std::vector<QPushButton *>{s->ViewBttn, s->PrintBttn};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> screen(c.open());
        // The rename has to come after open, so that it is the button's reading that fails and not
        // the building of the screen.
        db().exec("ALTER TABLE Transactions RENAME TO TransactionsGone");
        for (QPushButton *button : c.buttons(screen.get())) {
            SCOPED_TRACE(button->text().toStdString());
            // Emptied before each click; otherwise the box of the previous button could satisfy
            // the checks for a button that told nothing.
            boxes.clear();
            EXPECT_NO_THROW(button->click());
            EXPECT_TRUE(boxes.lastText().contains("no such table")) << boxes.lastText().toStdString();
            EXPECT_EQ(boxes.lastTitle(), screen->windowTitle());
            EXPECT_TRUE(button->isEnabled());
        }
        // Never cleared in this test, so one layout from any Print click so far fails here.
        EXPECT_TRUE(layouts.empty());
        // EXPECT checks do not leave the test, so the table gets its name back even after a failed
        // one and the next case starts on a whole book.
        db().exec("ALTER TABLE TransactionsGone RENAME TO Transactions");
    }
}
