// Enter on the focused button of an administration dialog presses it, as Space does: the dialogs'
// buttons are kept from being "default" so that Enter in a box presses nothing, and that must not
// leave a keyboard user without Enter on the button itself.
#include "shell/admin/CompanyInfo.h"
#include "shell/admin/CurrencySettings.h"
#include "shell/admin/DocumentPrintSettings.h"
#include "shell/admin/Password.h"
#include "shell/admin/UserLogins.h"
#include "shell/admin/UserRights.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace kevra;
using kevra::test::SessionTest;

namespace {

TEST_F(SessionTest, EnterOnTheFocusedButtonOfAnAdministrationDialogPressesIt)
{
    struct Case {
        const char *dialog;
        // The dialog and its Cancel button.
        std::function<std::pair<QDialog *, QPushButton *>(Session &)> make;
    };
    const auto withCancel = [](auto *dialog) { return std::pair<QDialog *, QPushButton *>{dialog, dialog->CancelBttn}; };
    const std::vector<Case> cases{
        {"CompanyInfo", [&](Session &s) { return withCancel(new CompanyInfo(s)); }},
        {"CurrencySettings", [&](Session &s) { return withCancel(new CurrencySettings(s)); }},
        {"InvoiceSettings", [&](Session &s) { return withCancel(new InvoiceSettings(s)); }},
        {"Password", [&](Session &s) { return withCancel(new Password(s)); }},
        {"UserLogins", [&](Session &s) { return withCancel(new UserLogins(s)); }},
        {"UserRights", [&](Session &s) { return withCancel(new UserRights(s)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        const auto [made, cancel] = c.make(session());
        std::unique_ptr<QDialog> dialog(made);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_NE(cancel, nullptr);
        QSignalSpy clicks(cancel, &QPushButton::clicked);
        cancel->setFocus();
        ASSERT_TRUE(cancel->hasFocus());
        QTest::keyClick(cancel, Qt::Key_Return);
        EXPECT_EQ(clicks.count(), 1);
    }
}

} // namespace
