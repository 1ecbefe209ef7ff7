/*
 * Drives the company and currency dialogs with simulated typing and clicks, then compares what
 * reached the businessinfo table with what the session holds. Saving must update both places,
 * while leaving by Cancel, Escape or the close box must change neither. Other tests cover where
 * the company dialog opens and how Tab moves through its boxes.
 */
#include "shell/admin/CompanyInfo.h"
#include "shell/admin/CurrencySettings.h"
#include "support/Fixtures.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

using namespace kevra;
using kevra::test::SessionTest;

namespace {
class BusinessSettingsTest : public SessionTest {
protected:
    // The column name is put into the SQL text because a bound parameter can stand only for a
    // value, so pass fixed names here. A NULL comes back as an empty string.
    QString column(const char *name)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM businessinfo").arg(QLatin1String(name))).toString();
    }
};
} // namespace

TEST_F(BusinessSettingsTest, CompanySaveWritesTheRowAndTheLoginRecord)
{
    struct Case {
        QString fax;
        QString bizTel;
    };
    // The fax is the only text that differs: without it BizTel ends after the telephone number,
    // and with 333 the fax part is added behind it.
    const QList<Case> cases{{"", "Tel: 111-222"}, {"333", "Tel: 111-222   Fax: 333"}};
    for (const Case &c : cases) {
        const QString oldUser = session().UName;
        CompanyInfo dlg(session());
        const QStringList texts{"Acme & Co", "1 Mall Road", "111-222", c.fax, "acme.example",
                                "info@acme.example", "NTN-1", "GST-2", "Hardware"};
        for (int i = 0; i < CompanyDetails::Count; ++i) {
            // Typing adds to what a box already holds, and the second round opens with the first
            // round's saved texts. One index serves the box, the column and the typed text, so all
            // three must keep the same order.
            dlg.Info[size_t(i)]->clear();
            QTest::keyClicks(dlg.Info[size_t(i)], texts[i]);
        }
        dlg.SaveBttn->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        for (int i = 0; i < CompanyDetails::Count; ++i)
            EXPECT_EQ(column(CompanyDetails::columns()[size_t(i)]), texts[i]) << i;
        EXPECT_EQ(session().BizName, QStringLiteral("Acme & Co"));
        EXPECT_EQ(session().BizAdd, QStringLiteral("1 Mall Road"));
        EXPECT_EQ(session().BizTel, c.bizTel);
        EXPECT_EQ(session().BizEMail, QStringLiteral("E-Mail: info@acme.example"));
        EXPECT_EQ(session().UName, oldUser) << "identity values never change";
    }
    EXPECT_EQ(boxes.count(), 0);
}

// The company's details open over the main window, centred on it as every other dialog does,
// not in the desktop's top-left corner.
TEST_F(BusinessSettingsTest, CompanySetupOpensCentredOnTheMainWindow)
{
    QMainWindow main;
    main.setGeometry(200, 120, 1000, 600);
    main.show();
    CompanyInfo dlg(session(), &main);
    dlg.show();
    QCoreApplication::processEvents();
    const QPoint offCentre = dlg.frameGeometry().center() - main.frameGeometry().center();
    // The distance is the horizontal and vertical offsets added together, so 5 pixels across and 3
    // down still pass, while 5 and 4 do not.
    EXPECT_LE(offCentre.manhattanLength(), 8) << dlg.frameGeometry().x() << "," << dlg.frameGeometry().y();
    dlg.reject();
}

TEST_F(BusinessSettingsTest, CompanyCancelAndCloseBoxDropWhatWasTyped)
{
    const QString storedName = column("name");
    const QString bizName = session().BizName;
    {
        CompanyInfo dlg(session());
        EXPECT_EQ(dlg.Info[0]->text(), storedName);
        QTest::keyClicks(dlg.Info[0], "X");
        dlg.CancelBttn->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        // Cancel also puts the stored name back into the box, so the dialog object no longer holds
        // the typed X.
        EXPECT_EQ(dlg.Info[0]->text(), storedName);
    }
    {
        CompanyInfo dlg(session());
        dlg.show();
        QTest::keyClicks(dlg.Info[0], "Y");
        dlg.close();
    }
    EXPECT_EQ(column("name"), storedName);
    EXPECT_EQ(session().BizName, bizName);
    EXPECT_EQ(CompanyInfo(session()).Info[0]->text(), storedName);
}

TEST_F(BusinessSettingsTest, CompanyBoxesAreEnteredInThePapersOrder)
{
    CompanyInfo dlg(session());
    dlg.show();
    // Qt reports a focus widget only while one of the application's windows is active, so the Tab
    // steps below have to wait for that.
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // The position is the number of Tab presses and the value is the box reached: the fourth press
    // goes to box 5, the fifth back to box 4, and boxes 7 and 6 are swapped likewise.
    const std::array<int, 9> order{0, 1, 2, 3, 5, 4, 7, 6, 8};
    dlg.Info[0]->setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Info[size_t(order[i])]) << i;
    }
    EXPECT_EQ(dlg.Info[1]->maxLength(), 150);
    EXPECT_EQ(dlg.Info[8]->maxLength(), 200);
}

TEST_F(BusinessSettingsTest, CurrencySaveWritesTheRowAndTheLoginRecord)
{
    CurrencySettings dlg(session());
    dlg.CName->clear();
    dlg.CSymbol->clear();
    QTest::keyClicks(dlg.CName, "Dinar");
    QTest::keyClicks(dlg.CSymbol, "KWDX");
    EXPECT_EQ(dlg.CSymbol->text(), QStringLiteral("KWD")) << "a fourth character cannot be typed";
    dlg.SaveBttn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(column("currencyname"), QStringLiteral("Dinar"));
    EXPECT_EQ(column("ccode"), QStringLiteral("KWD"));
    EXPECT_EQ(session().CurrencyName, QStringLiteral("Dinar"));
    EXPECT_EQ(session().CurrencySymbol, QStringLiteral("KWD"));

    // Empty texts are accepted.
    CurrencySettings again(session());
    again.CName->clear();
    again.CSymbol->clear();
    again.SaveBttn->click();
    // A null QString equals an empty one, so this accepts either NULL or empty text in the column.
    EXPECT_EQ(column("currencyname"), QString());
    EXPECT_EQ(session().CurrencySymbol, QString());
}

TEST_F(BusinessSettingsTest, CurrencyTypedChangesAreDroppedByAnyOtherWayOut)
{
    const QString name = column("currencyname");
    const QString sessionName = session().CurrencyName;
    // Way 0 is Cancel, 1 is Escape and 2 closes the window. The expected names are read once
    // before the loop, so a change leaking from one way out would also show in the next.
    for (int way = 0; way < 3; ++way) {
        CurrencySettings dlg(session());
        dlg.show();
        QTest::keyClicks(dlg.CName, "zz");
        if (way == 0)
            dlg.CancelBttn->click();
        else if (way == 1)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            dlg.close();
        EXPECT_FALSE(dlg.isVisible()) << way;
        EXPECT_EQ(column("currencyname"), name) << way;
        EXPECT_EQ(session().CurrencyName, sessionName) << way;
    }
}
