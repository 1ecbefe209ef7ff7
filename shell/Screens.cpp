// The screens of this build, by their system names. A finished screen is plugged into the
// menus, the start-screen links and the document hand-overs with one line here:
//     registry.add<BankPayments>(QStringLiteral("BankPayments"));
// The names the menus and links ask for are those of MenuTable.cpp and Navigation.cpp.
#include "shell/ScreenRegistry.h"

#include "accounts/Employees.h"
#include "accounts/Jobs.h"
#include "accounts/ModifyAccounts.h"
#include "accounts/ModifyBanks.h"
#include "accounts/ModifyCustomers.h"
#include "accounts/Regions.h"
#include "accounts/Sectors.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/BalanceSheet.h"
#include "ledgers/CashBalances.h"
#include "ledgers/CustomerBalances.h"
#include "ledgers/DailyJournal.h"
#include "ledgers/IncomeStatement.h"
#include "ledgers/JobLedgers.h"
#include "ledgers/PrintLedgers.h"
#include "orders/Quotations.h"
#include "orders/SaleOrders.h"
#include "payments/BankPayments.h"
#include "payments/CashPayments.h"
#include "payments/GeneralJournal.h"
#include "payments/PrintVouchers.h"
#include "receipts/BankReceipts.h"
#include "receipts/CashReceipts.h"
#include "sales/SaleInvoicesSimple.h"
#include "sales/SaleReturns.h"
#include "salesreports/ActivityScreens.h"
#include "salesreports/AgingDebtors.h"
#include "salesreports/SaleSummaryScreens.h"
#include "shell/About.h"
#include "years/ClearTransactions.h"
#include "years/FinancialYears.h"
#include "years/OpeningBalancesAcc.h"
#include "shell/Navigation.h"
#include "shell/admin/CompanyInfo.h"
#include "shell/admin/CurrencySettings.h"
#include "shell/admin/DocumentPrintSettings.h"
#include "shell/admin/LogoSetting.h"
#include "shell/admin/Password.h"
#include "shell/admin/UserLogins.h"
#include "shell/admin/UserRights.h"

namespace kevra {

// Fills the registry that the main window consults before it enables or opens a screen. Each add
// stores a small function under a name; a screen object is built only when openChild or openModal
// calls that function. The main window's constructor runs this before refreshMenuAvailability,
// which disables items whose screen name it cannot find. The name also becomes the widget's
// objectName, by which findSubWindow recognises an open child, so it must match the requested name
// exactly, including case. Registering a name twice keeps the later entry. Two assignments also
// hand settings dialogs to the invoice and quotation screens.
void registerScreens(ScreenRegistry &registry)
{
    // openStartScreen and navigation() look for this exact name. Under another one no start screen
    // would open, and requests for a fresh daily summary would find nothing to refresh.
    registry.add<Navigation>(QStringLiteral("Navigation"));
    registry.add<About>(QStringLiteral("About"));
    registry.add<accounts::ModifyAccounts>(QStringLiteral("ModifyAccounts"));
    registry.add<accounts::ModifyCustomers>(QStringLiteral("ModifyCustomers"));
    registry.add<accounts::ModifyBanks>(QStringLiteral("ModifyBanks"));
    registry.add<accounts::Jobs>(QStringLiteral("Jobs"));
    registry.add<accounts::Regions>(QStringLiteral("Regions"));
    registry.add<accounts::Sectors>(QStringLiteral("Sectors"));
    registry.add<accounts::Employees>(QStringLiteral("Employees"));
    // entryScreenFor names this screen for stored bank payments. If it is already open, handOver
    // calls its EditingRecord by name at run time, so renaming that slot still compiles but the
    // request is no longer served.
    registry.add<payments::BankPayments>(QStringLiteral("BankPayments"));
    registry.add<payments::CashPayments>(QStringLiteral("CashPayments"));
    registry.add<payments::GeneralJournal>(QStringLiteral("GeneralJournal"));
    registry.add<payments::PrintVouchers>(QStringLiteral("PrintVouchers"));
    registry.add<years::FinancialYears>(QStringLiteral("FinancialYears"));
    registry.add<years::ClearTransactions>(QStringLiteral("ClearTransactions"));
    registry.add<years::OpeningBalancesAcc>(QStringLiteral("OpeningBalancesAcc"));
    registry.add<receipts::BankReceipts>(QStringLiteral("BankReceipts"));
    registry.add<receipts::CashReceipts>(QStringLiteral("CashReceipts"));
    // Two document types lead here: entryScreenFor maps both TranTypeSalesTaxInvoice and
    // TranTypeSaleInvoice to this one name.
    registry.add<sales::SaleInvoicesSimple>(QStringLiteral("SaleInvoicesSimple"));
    registry.add<sales::SaleReturns>(QStringLiteral("SaleReturns"));
    // The invoice screen's "Print Settings" button opens a dialog of the shell.
    sales::SaleInvoicesSimple::printSettingsDialog() = [](Session &s, QWidget *parent) {
        InvoiceSettings dialog(s, parent);
        // Blocks until the dialog closes, after which the local object is destroyed. The result is
        // dropped, so the invoice screen cannot tell from this call whether the user accepted or
        // cancelled.
        dialog.exec();
    };
    // OpenLedgerByCode sets AccCodeRef and BOpen before bringing this screen up. A newly built one
    // picks them up while loading; one already open is told through OpenRequestedLedger.
    registry.add<ledgers::AccLedgers>(QStringLiteral("AccLedgers"));
    registry.add<ledgers::PrintLedgers>(QStringLiteral("PrintLedgers"));
    registry.add<ledgers::JobLedgers>(QStringLiteral("JobLedgers"));
    registry.add<ledgers::AccBalances>(QStringLiteral("AccBalances"));
    registry.add<ledgers::BalanceSheet>(QStringLiteral("BalanceSheet"));
    registry.add<ledgers::IncomeStatement>(QStringLiteral("IncomeStatement"));
    registry.add<ledgers::CustomerBalances>(QStringLiteral("CustomerBalances"));
    registry.add<ledgers::CashBalances>(QStringLiteral("CashBalances"));
    registry.add<ledgers::DailyJournal>(QStringLiteral("DailyJournal"));
    registry.add<salesreports::SaleReport>(QStringLiteral("SaleReport"));
    registry.add<salesreports::SaleReportParty>(QStringLiteral("SaleReportParty"));
    registry.add<salesreports::AgingDebtors>(QStringLiteral("AgingDebtors"));
    registry.add<salesreports::SaleActivityReportInvoice>(QStringLiteral("SaleActivityReportInvoice"));
    registry.add<salesreports::SaleActivityReportParty>(QStringLiteral("SaleActivityReportParty"));
    registry.add<salesreports::ReceiptReport>(QStringLiteral("ReceiptReport"));
    registry.add<orders::Quotations>(QStringLiteral("Quotations"));
    registry.add<orders::SaleOrders>(QStringLiteral("SaleOrders"));
    // The quotation screen's "Print Settings" button opens a dialog of the shell.
    orders::Quotations::printSettingsDialog() = [](Session &s, QWidget *parent) {
        QuoteSettings dialog(s, parent);
        dialog.exec();
    };
    // Registration does not settle how a screen is shown. The menu table's action does: the same
    // stored function receives a null parent for a child window and the main window for a modal
    // one.
    registry.add<CompanyInfo>(QStringLiteral("CompanyInfo"));
    registry.add<CurrencySettings>(QStringLiteral("CurrencySettings"));
    registry.add<LogoSetting>(QStringLiteral("LogoSetting"));
    registry.add<Password>(QStringLiteral("Password"));
    registry.add<UserLogins>(QStringLiteral("UserLogins"));
    registry.add<UserRights>(QStringLiteral("UserRights"));
}

} // namespace kevra
