// The administrator-only dialogs check the administrator themselves, however they are opened.
#include "common/ui/AdministratorOnly.h"
#include "shell/admin/CompanyInfo.h"
#include "shell/admin/CurrencySettings.h"
#include "shell/admin/LogoSetting.h"
#include "shell/admin/UserLogins.h"
#include "shell/admin/UserRights.h"
#include "support/Fixtures.h"
#include "years/ClearTransactions.h"
#include "years/FinancialYears.h"

#include <QTimer>

#include <functional>
#include <memory>

using namespace kevra;
using kevra::test::SessionTest;

namespace {

// The dialog returned by make belongs to the caller, which must delete it. The same dialog is then
// given to write, so both must be built for the same class.
struct AdminDialogCase {
    const char *name;
    QString refusal;
    std::function<QDialog *(Session &)> make;
    std::function<void(QDialog *)> write; // what the dialog's buttons would store
};

template <class D> std::function<QDialog *(Session &)> maker()
{
    return [](Session &s) { return new D(s); };
}

// The cast is unchecked: the dialog passed in must really be a D, so a case has to name the same
// class in maker and pressing. Calling the slot directly also reaches a disabled dialog, whose
// buttons would ignore a click.
template <class D> std::function<void(QDialog *)> pressing(void (D::*slot)())
{
    return [slot](QDialog *d) { (static_cast<D *>(d)->*slot)(); };
}

class AdministratorDialogsTest : public SessionTest {
protected:
    // SQLite's running count of rows inserted, updated or deleted on this connection since it was
    // opened. Queries leave it alone, so two equal readings mean no row was written in between.
    qint64 changes() { return db().scalar("SELECT total_changes()").toLongLong(); }
};

TEST_F(AdministratorDialogsTest, EachRefusesAnOperatorItselfClosesUnusedAndWritesNothing)
{
    using years::ClearTransactions;
    using years::FinancialYears;
    const AdminDialogCase cases[] = {
        {"CompanyInfo", ui::AdminRefusal::CompanyInfo, maker<CompanyInfo>(), pressing(&CompanyInfo::SaveBttn_Click)},
        {"LogoSetting", ui::AdminRefusal::LogoSetting, maker<LogoSetting>(), pressing(&LogoSetting::NoLogoBttn_Click)},
        {"UserLogins", ui::AdminRefusal::UserLogins, maker<UserLogins>(), pressing(&UserLogins::SaveBttn_Click)},
        {"UserRights", ui::AdminRefusal::UserRights, maker<UserRights>(), pressing(&UserRights::SaveBttn_Click)},
        {"FinancialYears", ui::AdminRefusal::FinancialYears, maker<FinancialYears>(),
         [](QDialog *d) {
             // This case needs two slots, Add before Save, so it is written out instead of using
             // pressing, which calls one.
             auto *years = static_cast<FinancialYears *>(d);
             years->AddBttn_Click();
             years->SaveBttn_Click();
         }},
        {"ClearTransactions", ui::AdminRefusal::ClearTransactions, maker<ClearTransactions>(),
         pressing(&ClearTransactions::ClearBttn_Click)},
        {"CurrencySettings", ui::AdminRefusal::CurrencySettings, maker<CurrencySettings>(),
         pressing(&CurrencySettings::SaveBttn_Click)},
    };
    // The login must come before the dialogs are made, because the refusal is raised during
    // construction: the box is counted before exec is called.
    loginAs(3);
    for (const AdminDialogCase &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        const qint64 before = changes();
        std::unique_ptr<QDialog> dialog(c.make(session()));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.lastText(), c.refusal);
        EXPECT_EQ(boxes.lastTitle(), "Not Allowed");

        // Shown, it closes at once; a dialog that stayed would be closed by the safety timer.
        bool stayed = false;
        // With the dialog as its context, the timer cannot fire once the dialog is deleted, so its
        // references to this round's locals are not used later.
        QTimer::singleShot(3000, dialog.get(), [&] {
            stayed = true;
            dialog->reject();
        });
        EXPECT_EQ(dialog->exec(), QDialog::Rejected);
        EXPECT_FALSE(stayed);
        EXPECT_FALSE(dialog->isEnabled());

        c.write(dialog.get());
        EXPECT_EQ(changes(), before);
        EXPECT_EQ(boxes.count(), 1);
    }

    // The administrator is let in without a word.
    loginAs(1);
    boxes.clear();
    for (const AdminDialogCase &c : cases) {
        std::unique_ptr<QDialog> dialog(c.make(session()));
        EXPECT_TRUE(dialog->isEnabled()) << c.name;
    }
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
