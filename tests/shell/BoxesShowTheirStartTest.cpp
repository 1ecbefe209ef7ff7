// A box that shows a stored or chosen text shows its start, however the text got there: a
// document opened from its search list by Enter or by a double click, stepped to with << and
// >>, a master-data row shown as its dialog opens or picked from its list. A long name read from
// its cut end ("...International (Private) Limited") reads as another.
#include "shell/MenuTable.h"
#include "shell/ShellFixtures.h"
#include "support/ReadableWindow.h"
#include "support/StressBook.h"

#include "common/session/Codes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kevra;
using namespace kevra::test;

namespace {

// Texts longer than any box shows whole.
const QString kLongAddress = QStringLiteral(
    "Plot 17-B, Street 42, Sector I-10/3, Industrial Area, Islamabad Capital Territory, near the Grain Market and "
    "the Railway Carriage Factory, opposite the Customs Warehouse No. 4, behind the Pakistan State Oil depot, "
    "Postal Code 44000");
const QString kLongSubject = QStringLiteral(
    "Supply, Installation, Testing and Commissioning of Spinning Frames for the Winter Season Export Orders");
const QString kLongContact = QStringLiteral("Muhammad Abdul Rehman Qureshi, Deputy General Manager (Procurement)");
const QString kLongEmployee = QStringLiteral("Alexander Montgomery Wellington-Smyth Junior, Regional Sales Manager");

const MenuItemSpec &menuItem(const QString &screen)
{
    for (const MenuItemSpec &item : menuTable())
        if (item.screen == screen)
            return item;
    throw std::logic_error("no menu item");
}

class BoxesShowTheirStartTest : public ParentTest {
protected:
    void SetUp() override
    {
        ParentTest::SetUp();
        db::Connection &conn = parent->session.Kevraconn;
        stress::fillStressBook(conn);
        conn.exec(QStringLiteral("UPDATE Employees SET EmpName = ?, Address = ?"), {kLongEmployee, kLongAddress});
        parent->session.RequestAccountListReload();
        parent->session.AccTimer.fire();
        parent->resize(kSmallestDesktop);
        parent->show();
        QCoreApplication::processEvents();
    }

    // A short document, then one of every text long: the last of its type by serial.
    void storeDocuments(int tranType)
    {
        db::Connection &conn = parent->session.Kevraconn;
        const QStringList columns{"DocNo",     "DocNo2", "TranDate", "TranType", "EmpID", "JobIDFrom", "D1",
                                  "PartyCode", "PartyCode2", "Text1", "Text2",   "Text6", "Desc",     "TrAmount",
                                  "FYID",      "UserAdded", "TimeAdded"};
        const auto store = [&](qint64 docNo, const QString &name, const QString &address, const QString &d1,
                               const QString &contact) {
            conn.insert(QStringLiteral("Transactions"), columns,
                        {docNo, docNo, QStringLiteral("2026-08-01"), tranType, stress::Employee, 1, d1, 40001001,
                         stress::LongCustomer, name, address, contact, kLongSubject, 100, 1, 1,
                         QStringLiteral("2026-08-01 10:00:00")});
        };
        store(kShortDoc, QStringLiteral("Walk-in"), QStringLiteral("Mall Road"), QStringLiteral("Ref"),
              QStringLiteral("Ali"));
        store(kLongDoc, stress::LongCustomerName, kLongAddress, kLongSubject, kLongContact);
    }

    QWidget *openScreen(const QString &screen)
    {
        const MenuItemSpec &item = menuItem(screen);
        parent->MenuItem_Click(item.group, item.index);
        QCoreApplication::processEvents();
        return parent->childScreen(screen);
    }

    // Runs a step that opens a modal dialog, and the given steps in it while it runs.
    static void inModal(const std::function<void()> &step, const std::function<void(QWidget *)> &inside)
    {
        bool reached = false;
        QTimer poll;
        poll.setInterval(10);
        int tries = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (!modal) {
                if (++tries > 300)
                    poll.stop();
                return;
            }
            poll.stop();
            reached = true;
            QApplication::setActiveWindow(modal);
            QCoreApplication::processEvents();
            inside(modal);
            // A step that failed leaves the dialog open: closed, so the test goes on.
            if (modal && modal->isVisible())
                modal->close();
        });
        poll.start();
        step();
        QCoreApplication::processEvents();
        poll.stop();
        EXPECT_TRUE(reached) << "no dialog opened";
    }

    // In a document search list: the long document's row, current and in view.
    static QRect chooseLongDocument(QWidget *find)
    {
        auto *grid = find->findChild<QTableWidget *>();
        if (!grid)
            return {};
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0) && grid->item(r, 0)->text() == QString::number(kLongDoc)) {
                grid->setCurrentCell(r, 0);
                grid->scrollToItem(grid->item(r, 0));
                grid->setFocus();
                return grid->visualItemRect(grid->item(r, 0));
            }
        return {};
    }

    static constexpr qint64 kShortDoc = 901;
    static constexpr qint64 kLongDoc = 902;
};

TEST_F(BoxesShowTheirStartTest, DocumentsOpenedByEveryRouteShowTheStartOfEveryBox)
{
    struct Screen {
        const char *name;
        int tranType;
    };
    const Screen screens[] = {{"SaleInvoicesSimple", TranTypeSaleInvoice},
                              {"SaleReturns", TranTypeSaleReturn},
                              {"Quotations", TranTypeQuotation},
                              {"SaleOrders", TranTypeSaleOrder}};
    struct Route {
        const char *what;
        std::function<void(QWidget *screen)> open;
    };
    const auto button = [](QWidget *screen, const char *name) {
        auto *b = screen->findChild<QPushButton *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        if (b)
            QTest::mouseClick(b, Qt::LeftButton);
    };
    // The search list opens modally from Find: a button renamed fails the route by name.
    const auto clickFind = [](QWidget *screen) {
        auto *find = screen->findChild<QPushButton *>(QStringLiteral("EditBttn"));
        ASSERT_NE(find, nullptr) << "EditBttn";
        find->click();
    };
    const Route routes[] = {
        {"<<", [&](QWidget *s) { button(s, "PrevBttn"); }},
        {">>",
         [&](QWidget *s) {
             button(s, "PrevBttn");
             button(s, "PrevBttn");
             button(s, "NextBttn");
         }},
        {"Find, Enter",
         [&](QWidget *s) {
             inModal([&] { clickFind(s); },
                     [](QWidget *find) {
                         ASSERT_FALSE(chooseLongDocument(find).isEmpty());
                         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                     });
         }},
        // The events of a real double click: QTest's widget double click alone is no more than
        // its second press, which a list takes for a first press of a new click (it opens
        // nothing). The document opens while the button is still down; its release follows.
        {"Find, double click",
         [&](QWidget *s) {
             inModal([&] { clickFind(s); },
                     [](QWidget *find) {
                         auto *grid = find->findChild<QTableWidget *>();
                         ASSERT_NE(grid, nullptr);
                         const QRect row = chooseLongDocument(find);
                         ASSERT_FALSE(row.isEmpty());
                         QWidget *viewport = grid->viewport();
                         QTest::mouseClick(viewport, Qt::LeftButton, {}, row.center());
                         QTest::mouseDClick(viewport, Qt::LeftButton, {}, row.center());
                         QTest::mouseRelease(viewport, Qt::LeftButton, {}, row.center());
                         EXPECT_FALSE(find->isVisible()) << "the double click opened nothing";
                     });
         }},
    };
    int looked = 0;
    for (const Screen &screen : screens) {
        storeDocuments(screen.tranType);
        for (const Route &route : routes) {
            SCOPED_TRACE(QStringLiteral("%1 by %2").arg(screen.name, route.what).toStdString());
            QWidget *s = openScreen(screen.name);
            ASSERT_NE(s, nullptr);
            route.open(s);
            auto *party = s->findChild<QLineEdit *>(QStringLiteral("PartyNameTxt"));
            ASSERT_NE(party, nullptr);
            EXPECT_EQ(party->text(), stress::LongCustomerName);
            for (const QString &fault : boxesShowingTheirEnd(s))
                ADD_FAILURE() << fault.toStdString();
            ++looked;
            s->parentWidget()->close();
            processDeferredDeletes();
        }
    }
    EXPECT_EQ(looked, 16);
}

// The master-data and company dialogs: the row shown as each opens, and every row picked from
// its lists by the mouse and by the keys, with every text of the rows long.
TEST_F(BoxesShowTheirStartTest, MasterDataRowsShownByEveryRouteShowTheStartOfEveryBox)
{
    db::Connection &conn = parent->session.Kevraconn;
    conn.exec(QStringLiteral("UPDATE Employees SET FatherName = ?, EMail = ?, Remarks = ?, Reference = ?"),
              {kLongEmployee, QStringLiteral("alexander.montgomery.wellington-smyth@northern-textile-mills.com.pk"),
               kLongSubject, kLongContact});
    conn.exec(QStringLiteral("UPDATE AccLevel3 SET AccName = substr(AccName || ?, 1, 90)"),
              {QStringLiteral(", of the Head Office and the Branches in the Northern Region")});
    conn.exec(QStringLiteral("UPDATE businessinfo SET address = ?, email = ?"),
              {kLongAddress, QStringLiteral("accounts.department@kevra-stress-testing-textile-spinning.com.pk")});
    parent->session.RequestAccountListReload();
    parent->session.AccTimer.fire();

    const auto expectStart = [](QWidget *dialog, const QString &when) {
        for (const QString &fault : boxesShowingTheirEnd(dialog))
            ADD_FAILURE() << when.toStdString() << ": " << fault.toStdString();
    };
    int looked = 0;
    for (const char *screen : {"Employees", "ModifyAccounts", "ModifyCustomers", "ModifyBanks", "CompanyInfo"}) {
        SCOPED_TRACE(screen);
        const MenuItemSpec &item = menuItem(QString::fromLatin1(screen));
        inModal([&] { parent->MenuItem_Click(item.group, item.index); },
                [&](QWidget *dialog) {
                    expectStart(dialog, QStringLiteral("as it opens"));
                    ++looked;
                    for (QListWidget *list : dialog->findChildren<QListWidget *>()) {
                        if (!list->isVisibleTo(dialog) || !list->isEnabled())
                            continue;
                        for (int r = 0; r < std::min(list->count(), 3); ++r) {
                            const QRect rect = list->visualItemRect(list->item(r));
                            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
                            expectStart(dialog, QStringLiteral("row %1 of %2 clicked").arg(r).arg(list->objectName()));
                            ++looked;
                        }
                        list->setFocus();
                        QTest::keyClick(list, Qt::Key_Home);
                        expectStart(dialog, QStringLiteral("Home in %1").arg(list->objectName()));
                        QTest::keyClick(list, Qt::Key_Down);
                        expectStart(dialog, QStringLiteral("Down in %1").arg(list->objectName()));
                    }
                    dialog->close();
                });
    }
    EXPECT_GE(looked, 10);
}

// The master-data dialogs after the user's own steps: a text typed on to a long one and saved
// with the mouse, Save on a row unchanged, Add then Cancel. The dialog refills its boxes (and its
// lists of departments) from the rows stored; each box reads from its start again, the one typed
// into as well once the user has left it.
TEST_F(BoxesShowTheirStartTest, MasterDataBoxesShowTheirStartAfterSaveAddAndCancel)
{
    db::Connection &conn = parent->session.Kevraconn;
    conn.exec(QStringLiteral("UPDATE Employees SET Department = ?, Reference = ?"), {kLongSubject, kLongContact});
    struct Step {
        const char *typeInto; // a box, or a list box whose box is typed into; none: a button
        const char *click;    // the button clicked after it
    };
    struct Route {
        const char *screen;
        const char *what;
        std::vector<Step> steps;
    };
    const Route routes[] = {
        {"Employees", "the department typed on and saved", {{"EmpDeptt", "SaveBttn"}}},
        {"Employees", "the reference typed on and saved", {{"EmpTxt10", "SaveBttn"}}},
        {"Employees", "Save unchanged", {{nullptr, "SaveBttn"}}},
        {"Employees", "Add, Cancel", {{nullptr, "AddBttn"}, {nullptr, "CancelBttn"}}},
        {"ModifyCustomers", "the customer type typed on and saved", {{"SubCatCodeTxt", "SaveBttn2"}}},
        {"ModifyCustomers", "Add, Cancel of a customer type", {{nullptr, "AddBttn2"}, {nullptr, "CancelBttn2"}}},
        {"ModifyCustomers", "Add, Cancel of a customer", {{nullptr, "AddBttn3"}, {nullptr, "CancelBttn3"}}},
        {"ModifyBanks", "the account type typed on and saved", {{"SubCatCodeTxt", "SaveBttn2"}}},
        {"ModifyBanks", "Add, Cancel of an account type", {{nullptr, "AddBttn2"}, {nullptr, "CancelBttn2"}}},
        {"ModifyBanks", "Add, Cancel of a bank account", {{nullptr, "AddBttn3"}, {nullptr, "CancelBttn3"}}},
    };
    int looked = 0;
    for (const Route &route : routes) {
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(QLatin1String(route.screen), QLatin1String(route.what)).toStdString());
        const MenuItemSpec &item = menuItem(QString::fromLatin1(route.screen));
        inModal([&] { parent->MenuItem_Click(item.group, item.index); },
                [&](QWidget *dialog) {
                    for (const Step &step : route.steps) {
                        if (step.typeInto) {
                            QWidget *target = dialog->findChild<QWidget *>(QString::fromLatin1(step.typeInto));
                            ASSERT_NE(target, nullptr) << step.typeInto;
                            auto *box = qobject_cast<QLineEdit *>(target);
                            if (auto *list = qobject_cast<QComboBox *>(target))
                                box = list->lineEdit();
                            ASSERT_NE(box, nullptr) << step.typeInto;
                            ASSERT_GT(box->text().size(), 30) << step.typeInto << " holds no long text";
                            QTest::mouseClick(box, Qt::LeftButton);
                            QTest::keyClick(box, Qt::Key_End);
                            QTest::keyClicks(box, QStringLiteral(" Office"));
                        }
                        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(step.click));
                        ASSERT_NE(button, nullptr) << step.click;
                        QTest::mouseClick(button, Qt::LeftButton);
                        QCoreApplication::processEvents();
                    }
                    for (const QString &fault : boxesShowingTheirEnd(dialog))
                        ADD_FAILURE() << fault.toStdString();
                    ++looked;
                    dialog->close();
                });
    }
    EXPECT_EQ(looked, int(std::size(routes)));
}

} // namespace
