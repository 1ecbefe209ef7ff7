/*
 * Holds the menus as data: one flat list of rows, each naming its menu, index, guard and action,
 * plus lookups on it. Three small helpers fill in the fields that rows of a kind share, and
 * buildTable() writes the rest out in full. The list is built on the first call of menuTable() and
 * then shared unchanged, so findMenuItem() can hand out pointers into it. Nothing is checked or
 * opened here; a row only states which guard and screen apply.
 */
#include "shell/MenuTable.h"

#include "common/session/Codes.h"
#include "common/ui/AdministratorOnly.h"

namespace kevra {

namespace {
// A separator has an index of its own, so it is found by findMenuItem() like an ordinary item; its
// action tells it apart.
MenuItemSpec sep(MenuGroup g, int index)
{
    return {g, index, QStringLiteral("-"), MenuGuard::None, 0, {}, MenuAction::Separator, {}};
}
// The braces fill MenuItemSpec by position, so a change to the order of its fields must be carried
// through here, in the other helpers and in the rows written out. The refusal stays empty because
// this guard goes by the right's number.
MenuItemSpec right(MenuGroup g, int index, const char *caption, int rightId, MenuAction action, const char *screen)
{
    return {g, index, QString::fromUtf8(caption), MenuGuard::Right, rightId, {}, action, QString::fromLatin1(screen)};
}
// Fixes the menu to Gen and the action to OpenModal. An administrator item that does anything else
// has to be written out in full.
MenuItemSpec admin(int index, const char *caption, const QString &refusal, const char *screen)
{
    return {MenuGroup::Gen, index, QString::fromUtf8(caption), MenuGuard::Administrator, 0,
            refusal, MenuAction::OpenModal, QString::fromLatin1(screen)};
}

// Push order is display order within a menu. Indices rise but leave gaps, so they are identifiers
// and not positions: index 12 of Maintain is its second row. A new row needs an index not yet used
// in its group.
std::vector<MenuItemSpec> buildTable()
{
    using G = MenuGroup;
    constexpr auto child = MenuAction::OpenChild;
    constexpr auto modal = MenuAction::OpenModal;
    std::vector<MenuItemSpec> t;
    // Administration
    t.push_back({G::Gen, 10, QStringLiteral("&Welcome Screen"), MenuGuard::Welcome, 0,
                 QStringLiteral("You do not have access to welcome screen."), MenuAction::ShowWelcome,
                 QStringLiteral("Navigation")});
    t.push_back(admin(20, "&My Company", ui::AdminRefusal::CompanyInfo, "CompanyInfo"));
    t.push_back(admin(25, "My L&ogo", ui::AdminRefusal::LogoSetting, "LogoSetting"));
    t.push_back(sep(G::Gen, 40));
    t.push_back(admin(50, "&User Logins", ui::AdminRefusal::UserLogins, "UserLogins"));
    t.push_back(admin(60, "User Ri&ghts", ui::AdminRefusal::UserRights, "UserRights"));
    // No guard: changing to this screen is open to every user, unlike the administrator items
    // around it.
    t.push_back({G::Gen, 70, QStringLiteral("&Passwords"), MenuGuard::None, 0, {}, modal, QStringLiteral("Password")});
    t.push_back(sep(G::Gen, 80));
    t.push_back(admin(90, "&Financial Years", ui::AdminRefusal::FinancialYears, "FinancialYears"));
    t.push_back(admin(95, "Clear &Transactions", ui::AdminRefusal::ClearTransactions, "ClearTransactions"));
    t.push_back(admin(100, "&Currency", ui::AdminRefusal::CurrencySettings, "CurrencySettings"));
    t.push_back(sep(G::Gen, 110));
    // Written out because admin() would make it open a dialog. It names no screen, as the action
    // alone decides what happens.
    t.push_back({G::Gen, 120, QStringLiteral("&Kevravault"), MenuGuard::Administrator, 0, ui::AdminRefusal::Kevravault,
                 MenuAction::BackUp, {}});
    t.push_back(sep(G::Gen, 130));
    t.push_back({G::Gen, 140, QStringLiteral("E&xit"), MenuGuard::None, 0, {}, MenuAction::Exit, {}});
    // Maintain
    t.push_back(right(G::Maintain, 10, "&Chart of Accounts", RightChartOfAccounts, modal, "ModifyAccounts"));
    t.push_back(right(G::Maintain, 12, "Customers", RightChartOfAccounts, modal, "ModifyCustomers"));
    t.push_back(right(G::Maintain, 16, "Bank Accounts", RightChartOfAccounts, modal, "ModifyBanks"));
    t.push_back(right(G::Maintain, 20, "&Accounts Opening Balances", RightOpeningBalances, child, "OpeningBalancesAcc"));
    t.push_back(sep(G::Maintain, 30));
    t.push_back(right(G::Maintain, 120, "Customer Regions", RightRegions, modal, "Regions"));
    t.push_back(right(G::Maintain, 130, "Business Sectors", RightSectors, modal, "Sectors"));
    t.push_back(right(G::Maintain, 140, "&Employees", RightEmployees, modal, "Employees"));
    t.push_back(right(G::Maintain, 150, "&Jobs", RightJobs, modal, "Jobs"));
    // Vouchers
    t.push_back(right(G::SalMod, 10, "&Quotations", RightQuotationsNew, child, "Quotations"));
    t.push_back(right(G::SalMod, 20, "Sale &Orders", RightSaleOrdersNew, child, "SaleOrders"));
    t.push_back(right(G::SalMod, 30, "&Invoices", RightInvoicesNew, child, "SaleInvoicesSimple"));
    t.push_back(right(G::SalMod, 40, "C&redit Notes", RightCreditNotesNew, child, "SaleReturns"));
    t.push_back(sep(G::SalMod, 60));
    t.push_back(right(G::SalMod, 70, "Cash &Payments", RightCashPaymentsNew, child, "CashPayments"));
    t.push_back(right(G::SalMod, 80, "Cash &Receipts", RightCashReceiptsNew, child, "CashReceipts"));
    t.push_back(sep(G::SalMod, 90));
    t.push_back(right(G::SalMod, 100, "Ban&k Payments", RightBankPaymentsNew, child, "BankPayments"));
    t.push_back(right(G::SalMod, 110, "&Bank Receipts", RightBankReceiptsNew, child, "BankReceipts"));
    t.push_back(sep(G::SalMod, 120));
    t.push_back(right(G::SalMod, 130, "&General Journal", RightGeneralJournalNew, child, "GeneralJournal"));
    // Reports
    t.push_back(right(G::Reports, 10, "&Journal Report", RightJournalReport, child, "DailyJournal"));
    t.push_back(right(G::Reports, 20, "Prin&t Vouchers", RightPrintVouchers, modal, "PrintVouchers"));
    t.push_back(sep(G::Reports, 30));
    // Only marks where the submenu hangs in Reports. Its items are the SalReports rows below, and
    // each carries its own right, so none is needed here.
    t.push_back({G::Reports, 100, QStringLiteral("Sale Rep&ort"), MenuGuard::None, 0, {}, MenuAction::Submenu, {}});
    t.push_back(right(G::Reports, 180, "Jobs Ledgers", RightJobLedgers, child, "JobLedgers"));
    t.push_back(sep(G::Reports, 182));
    // Viewing and printing ledgers go by the same right, though one opens a child window and the
    // other a dialog.
    t.push_back(right(G::Reports, 190, "View Accounts Le&dgers", RightAccountLedgers, child, "AccLedgers"));
    t.push_back(right(G::Reports, 200, "Pr&int Accounts Ledger", RightAccountLedgers, modal, "PrintLedgers"));
    // A single "&" marks the access key, so a visible one must be doubled: this reads "Cash & Bank
    // Balances".
    t.push_back(right(G::Reports, 210, "Cash && Bank Balances", RightCashBankBalances, child, "CashBalances"));
    t.push_back(right(G::Reports, 220, "Customers' Balances", RightCustomerBalances, child, "CustomerBalances"));
    t.push_back(right(G::Reports, 240, "Trial Balan&ce", RightTrialBalance, child, "AccBalances"));
    t.push_back(sep(G::Reports, 250));
    t.push_back(right(G::Reports, 260, "Inco&me Statement", RightIncomeStatement, modal, "IncomeStatement"));
    t.push_back(right(G::Reports, 270, "Balance Sh&eet", RightBalanceSheet, modal, "BalanceSheet"));
    // Sale Report submenu
    t.push_back(right(G::SalReports, 10, "Sale Summary", RightSaleSummary, child, "SaleReport"));
    t.push_back(right(G::SalReports, 30, "Party Sale Summary", RightSaleSummary, child, "SaleReportParty"));
    t.push_back(right(G::SalReports, 40, "Recovery / Receipts Report", RightReceiptReport, child, "ReceiptReport"));
    t.push_back(right(G::SalReports, 50, "Sale Activity Report - Invoice Wise", RightSaleActivity, child,
                      "SaleActivityReportInvoice"));
    t.push_back(right(G::SalReports, 60, "Sale Activity Report - Party Wise", RightSaleActivity, child,
                      "SaleActivityReportParty"));
    t.push_back(right(G::SalReports, 100, "Accounts Recei&vable Aging", RightReceivablesAging, child, "AgingDebtors"));
    // About
    t.push_back({G::Hlp, 10, QStringLiteral("&About Kevrabooks"), MenuGuard::None, 0, {}, modal, QStringLiteral("About")});
    return t;
}
} // namespace

// The static is built once, on first use, and is const, so references and pointers into it stay
// valid until the program ends.
const std::vector<MenuItemSpec> &menuTable()
{
    static const std::vector<MenuItemSpec> table = buildTable();
    return table;
}

// Both keys are needed, since indices repeat between menus: 100 is the Sale Report submenu in
// Reports but the receivables aging in SalReports. The result points into the shared table, so
// callers must not delete it and must allow for nullptr.
const MenuItemSpec *findMenuItem(MenuGroup group, int index)
{
    for (const MenuItemSpec &item : menuTable())
        if (item.group == group && item.index == index)
            return &item;
    return nullptr;
}

// There is no default case, which lets a compiler warn when a new group is left out; the empty
// string covers a value outside the enum. The SalReports caption repeats that of the submenu row
// in the table, so the two should be changed together.
QString menuCaption(MenuGroup group)
{
    switch (group) {
    case MenuGroup::Gen: return QStringLiteral("&Administration");
    case MenuGroup::Maintain: return QStringLiteral("&Maintain");
    case MenuGroup::SalMod: return QStringLiteral("&Vouchers");
    case MenuGroup::Reports: return QStringLiteral("&Reports");
    case MenuGroup::SalReports: return QStringLiteral("Sale Rep&ort");
    case MenuGroup::Hlp: return QStringLiteral("A&bout");
    }
    return {};
}

// These names equal the enumerators letter for letter, while the captions do not: SalMod is shown
// as Vouchers.
QString menuControlName(MenuGroup group)
{
    switch (group) {
    case MenuGroup::Gen: return QStringLiteral("Gen");
    case MenuGroup::Maintain: return QStringLiteral("Maintain");
    case MenuGroup::SalMod: return QStringLiteral("SalMod");
    case MenuGroup::Reports: return QStringLiteral("Reports");
    case MenuGroup::SalReports: return QStringLiteral("SalReports");
    case MenuGroup::Hlp: return QStringLiteral("Hlp");
    }
    return {};
}

} // namespace kevra
