// The header of the payment and journal screens as a user sees it: the job and employee
// reference lists keep room for a name on every screen, also on the journal, where no bank
// account row shares (and so widens) their columns.
#include "PaymentsFixture.h"

#include "payments/BankPayments.h"
#include "payments/CashPayments.h"
#include "payments/GeneralJournal.h"

#include <QApplication>
#include <QFontMetrics>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

TEST_F(PaymentsTest, ReferenceListsKeepRoomForANameOnEveryVoucherScreen)
{
    struct Case {
        const char *screen;
        std::function<std::unique_ptr<VoucherFrame>(Session &)> make;
    };
    const std::vector<Case> cases{
        {"bank payments", [](Session &s) -> std::unique_ptr<VoucherFrame> { return std::make_unique<BankPayments>(s); }},
        {"cash payments", [](Session &s) -> std::unique_ptr<VoucherFrame> { return std::make_unique<CashPayments>(s); }},
        {"journal", [](Session &s) -> std::unique_ptr<VoucherFrame> { return std::make_unique<GeneralJournal>(s); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = c.make(session());
        screen->show();
        QCoreApplication::processEvents();
        const int name = QFontMetrics(screen->EmpList->font()).horizontalAdvance(QStringLiteral("Muhammad Arshad Siddiqui"));
        EXPECT_GE(screen->EmpList->width(), name);
        EXPECT_GE(screen->JobList->width(), name);
    }
}

} // namespace
