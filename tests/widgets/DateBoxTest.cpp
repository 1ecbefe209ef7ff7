// The date box takes a whole typed date, typed key by key as a bookkeeper types it: with or without
// separators, over whatever date the box held, or refuses it aloud. Nothing typed reaches the next
// box of the screen.
#include "common/ui/DateBox.h"
#include "support/ScriptedMsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace kevra;
using namespace kevra::test;

namespace {

// A window like the head of a voucher: a box before the date, the date (with the document
// screens' range) and the box after it.
struct DateWindow {
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    ui::DateBox *date = new ui::DateBox(&window);
    QLineEdit *after = new QLineEdit(&window);
    DateWindow()
    {
        date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        date->setCalendarPopup(true);
        date->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(date), static_cast<QWidget *>(after)})
            layout->addWidget(w);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

// Each key of the text to the focused widget: Backspace as '<', Esc as '!', the rest as typed.
void typeKeys(const QString &keys)
{
    for (const QChar c : keys) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (c == u'<')
            QTest::keyClick(focus, Qt::Key_Backspace);
        else if (c == u'!')
            QTest::keyClick(focus, Qt::Key_Escape);
        else
            QTest::keyClick(focus, c.toLatin1());
    }
}

enum class Into { Tab, Click };

struct DateCase {
    const char *keys;
    QDate held;           // what the box holds before the typing
    QDate expected;       // the date once the box is left; invalid when refused
    const char *refusal;  // the message of a refusal, or nullptr
    Into into = Into::Tab;
};

TEST(DateBox, TakesAWholeTypedDateOrRefusesItAndNothingReachesTheNextBox)
{
    const QDate dec17(2026, 12, 17), jun30(2027, 6, 30), feb28(2027, 2, 28);
    const DateCase cases[] = {
        // Whole dates with separators, over every length of month, whatever the box held.
        {"15-09-2026", dec17, QDate(2026, 9, 15), nullptr},
        {"31-12-2026", jun30, QDate(2026, 12, 31), nullptr},
        {"31-01-2027", feb28, QDate(2027, 1, 31), nullptr},
        {"30-04-2027", feb28, QDate(2027, 4, 30), nullptr},
        {"29-02-2028", feb28, QDate(2028, 2, 29), nullptr},
        {"28-02-2027", QDate(2028, 2, 29), QDate(2027, 2, 28), nullptr},
        {"15/09/2026", dec17, QDate(2026, 9, 15), nullptr},
        {"5.9.2026", dec17, QDate(2026, 9, 5), nullptr},
        {"15--09-2026", dec17, QDate(2026, 9, 15), nullptr}, // a doubled separator is no new field
        // Whole dates without separators.
        {"15092026", dec17, QDate(2026, 9, 15), nullptr},
        {"31122026", jun30, QDate(2026, 12, 31), nullptr},
        {"29022028", feb28, QDate(2028, 2, 29), nullptr},
        {"31032027", feb28, QDate(2027, 3, 31), nullptr},
        // Corrections while typing.
        {"15-08<9-2026", dec17, QDate(2026, 9, 15), nullptr},
        {"1x5a-09-2026", dec17, QDate(2026, 9, 15), nullptr}, // letters land nowhere
        // Impossible dates are refused, never turned into others.
        {"31-06-2026", dec17, QDate(), "31-06-2026 is not a date."},
        {"29-02-2027", dec17, QDate(), "29-02-2027 is not a date."},
        {"31042027", jun30, QDate(), "31042027 is not a date."},
        {"00-01-2027", dec17, QDate(), "00-01-2027 is not a date."},
        {"15132026", dec17, QDate(), "15132026 is not a date."},
        {"15-09-2035", dec17, QDate(), "The date must lie between 01-01-2000 and 31-12-2030."},
        // Partial entries are refused when the box is left: no month or year is guessed.
        {"15-09", dec17, QDate(), "15-09 is not a whole date. Type the day, the month and the year, as dd-mm-yyyy."},
        {"15-09-26", dec17, QDate(), "15-09-26 is not a whole date. Type the day, the month and the year, as dd-mm-yyyy."},
        {"1509202", dec17, QDate(), "1509202 is not a whole date. Type the day, the month and the year, as dd-mm-yyyy."},
        // Nothing left typed, or Esc, leaves the date as it was, without a word.
        {"15<<", dec17, dec17, nullptr},
        {"15-0!", dec17, dec17, nullptr},
        // Digits typed after a click into the box, wherever it landed.
        {"15092026", dec17, QDate(2026, 9, 15), nullptr, Into::Click},
        {"31-12-2026", jun30, QDate(2026, 12, 31), nullptr, Into::Click},
        {"31-06-2026", dec17, QDate(), "31-06-2026 is not a date.", Into::Click},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.into == Into::Click ? " after a click" : " after Tab"));
        ScriptedMsgBox boxes;
        DateWindow w;
        w.date->setDate(c.held);
        w.before->setFocus();
        if (c.into == Into::Tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            QLineEdit *editor = w.date->findChild<QLineEdit *>();
            QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() / 2, editor->height() / 2));
        }
        ASSERT_EQ(QApplication::focusWidget(), w.date);
        typeKeys(QString::fromLatin1(c.keys));
        // A whole date is taken or refused at its last key; Tab ends an entry not yet whole.
        if (boxes.count() == 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        EXPECT_TRUE(w.after->text().isEmpty()) << w.after->text().toStdString();
        if (c.refusal) {
            EXPECT_EQ(boxes.titles(), QStringList{"Invalid Date"});
            EXPECT_EQ(boxes.lastText().toStdString(), c.refusal);
            EXPECT_EQ(w.date->date(), c.held);
            EXPECT_EQ(QApplication::focusWidget(), w.date) << "a refused date keeps the focus";
            EXPECT_EQ(w.date->text(), c.held.toString("dd-MM-yyyy"));
        } else {
            EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
            EXPECT_EQ(w.date->date().toString(Qt::ISODate).toStdString(), c.expected.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(QApplication::focusWidget(), w.after) << "Tab leaves the box at once";
        }
    }
}

TEST(DateBox, TakesTheDateTheMomentItIsWholeAndRefusesAPartOneWhenTheBoxIsClickedAway)
{
    ScriptedMsgBox boxes;
    DateWindow w;
    w.date->setDate(QDate(2026, 12, 17));
    w.before->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // A save started without leaving the box finds the date typed.
    typeKeys(QStringLiteral("15-09-2026"));
    EXPECT_EQ(w.date->date(), QDate(2026, 9, 15));
    EXPECT_EQ(QApplication::focusWidget(), w.date);

    // A part of a date left by a click elsewhere is refused and the focus comes back.
    typeKeys(QStringLiteral("3-1"));
    QTest::mouseClick(w.after, Qt::LeftButton);
    EXPECT_EQ(boxes.titles(), QStringList{"Invalid Date"});
    EXPECT_EQ(w.date->date(), QDate(2026, 9, 15));
    EXPECT_EQ(QApplication::focusWidget(), w.date);
    EXPECT_TRUE(w.after->text().isEmpty());
}

// A paste is read as the same text typed: the date it is, or the typed refusal; Qt's own paste
// would move an impossible day to the month's end or drop a date written another way.
TEST(DateBox, TakesAPastedDateAsTypedOrRefusesItWithTheTypedMessage)
{
    const QDate held(2026, 12, 17);
    const QString whole = QStringLiteral(" is not a whole date. Type the day, the month and the year, as dd-mm-yyyy.");
    const QString noDate = QStringLiteral(" is not a date. Type the day, the month and the year, as dd-mm-yyyy.");
    const struct {
        const char *pasted;
        QDate expected; // invalid: refused
        QString refusal;
    } cases[] = {
        {"15-09-2026", QDate(2026, 9, 15), {}},
        {"15092026", QDate(2026, 9, 15), {}},
        {"15/09/2026", QDate(2026, 9, 15), {}},
        {"5.9.2026", QDate(2026, 9, 5), {}},
        {" 30-04-2027\n", QDate(2027, 4, 30), {}}, // a spreadsheet cell's line break
        {"31-04-2027", QDate(), "31-04-2027 is not a date."},
        {"29-02-2027", QDate(), "29-02-2027 is not a date."},
        {"31042027", QDate(), "31042027 is not a date."},
        {"15-09-2035", QDate(), "The date must lie between 01-01-2000 and 31-12-2030."},
        {"15-09", QDate(), "15-09" + whole},
        {"15-09-26", QDate(), "15-09-26" + whole},
        {"2026-09-15", QDate(), "2026-09-15" + noDate},
        {"15 Sep 2026", QDate(), "15 Sep 2026" + noDate},
        {"15-09-2026 10:30", QDate(), "15-09-2026 10:30" + noDate},
    };
    const struct {
        const char *name;
        const char *typedFirst; // keys typed before the paste
        std::function<void(QWidget *)> paste;
    } ways[] = {
        {"Ctrl+V", "", [](QWidget *w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", "", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Ctrl+V over a part typed", "3-1", [](QWidget *w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); }},
        {"the context menu's Paste", "", [](QWidget *w) {
             // The Paste of the menu a right click on the box opens.
             QTimer::singleShot(0, [] {
                 auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 QAction *paste = nullptr;
                 for (QAction *a : menu->actions())
                     if (a->text().startsWith("&Paste"))
                         paste = a;
                 ASSERT_NE(paste, nullptr);
                 menu->close();
                 paste->trigger();
             });
             QLineEdit *editor = w->findChild<QLineEdit *>();
             ASSERT_NE(editor, nullptr);
             QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(editor, &click);
             // The closed menu gives the keyboard back to the window (offscreen, nowhere).
             QApplication::setActiveWindow(w->window());
             EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
             w->setFocus(Qt::PopupFocusReason);
         }},
    };
    for (const auto &way : ways) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.pasted);
            ScriptedMsgBox boxes;
            DateWindow w;
            w.date->setDate(held);
            w.before->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), w.date);
            typeKeys(QString::fromLatin1(way.typedFirst));
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            way.paste(QApplication::focusWidget());
            if (c.refusal.isEmpty()) {
                EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
                EXPECT_EQ(w.date->date().toString(Qt::ISODate).toStdString(), c.expected.toString(Qt::ISODate).toStdString());
                EXPECT_EQ(w.date->text().toStdString(), c.expected.toString("dd-MM-yyyy").toStdString());
                ASSERT_EQ(QApplication::focusWidget(), w.date);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(w.date->date().toString(Qt::ISODate).toStdString(), c.expected.toString(Qt::ISODate).toStdString());
                EXPECT_EQ(QApplication::focusWidget(), w.after);
            } else {
                EXPECT_EQ(boxes.texts().join(" | ").toStdString(), c.refusal.toStdString());
                EXPECT_EQ(boxes.lastTitle(), "Invalid Date");
                EXPECT_EQ(w.date->date(), held);
                EXPECT_EQ(w.date->text(), held.toString("dd-MM-yyyy"));
                EXPECT_EQ(QApplication::focusWidget(), w.date);
            }
            EXPECT_TRUE(w.after->text().isEmpty()) << w.after->text().toStdString();
        }
    }
}

} // namespace
