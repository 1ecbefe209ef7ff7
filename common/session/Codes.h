// The fixed codes every subsystem shares: document types, main account types, the built-in
// accounts and the rights ids. Each value is a row the delivered database ships with.
#pragma once

#include <array>

namespace kevra {

// Document types (Transactions.TranType, AgingDr.TranType).
enum TranTypeCode : int {
    TranTypeOpeningBalance = 11,
    TranTypeBankPayment = 28,
    TranTypeCashPayment = 29,
    TranTypeSalesTaxInvoice = 31,
    TranTypeSaleInvoice = 32,
    TranTypeSaleReturn = 35,
    TranTypeBankReceipt = 38,
    TranTypeCashReceipt = 39,
    TranTypeGeneralJournal = 41,
    TranTypeQuotation = 91,
    TranTypeSaleOrder = 93,
};

// Statement groups (FS.FSID): the first two make the balance sheet, the last two the income
// statement.
enum StatementGroupCode : int {
    StatementAssets = 1,
    StatementCapitalLiabilities = 2,
    StatementIncome = 3,
    StatementExpenses = 4,
};

// Main account types (AccLevel1.TypeID).
enum MainTypeCode : int {
    MainTypeCash = 100,
    MainTypeBank = 110,
    MainTypeCustomers = 120,
    MainTypeSuppliers = 210,
    MainTypeIncome = 400,
};
inline constexpr std::array<int, 11> ProtectedMainTypes{100, 110, 120, 130, 140, 210, 220, 320, 400, 500, 600};

// Built-in accounts (AccLevel3.AccCode).
inline constexpr long long AccCashInHand = 10001001;
inline constexpr long long AccWalkInCustomer = 12001001;
inline constexpr long long AccAdvanceIncomeTax = 14001001;
inline constexpr long long AccAccumulatedProfitLoss = 32001001;
inline constexpr long long AccSales = 40001001;
inline constexpr long long AccSaleReturns = 40001002;
inline constexpr long long AccDiscountGiven = 60001002;

inline constexpr int DefaultRegionId = 1;
inline constexpr int DefaultSectorId = 1;

// Rights (userrights.RightID). Of a pair, the first opens new documents, the second stored ones.
enum RightId : int {
    RightWelcomeScreen = 2,
    RightChartOfAccounts = 12,
    RightOpeningBalances = 14,
    RightRegions = 41,
    RightSectors = 42,
    RightEmployees = 43,
    RightJobs = 44,
    RightBankPaymentsNew = 64,
    RightBankPaymentsBrowse = 66,
    RightCashPaymentsNew = 68,
    RightCashPaymentsBrowse = 70,
    RightQuotationsNew = 82,
    RightQuotationsBrowse = 84,
    RightSaleOrdersNew = 86,
    RightSaleOrdersBrowse = 88,
    RightInvoicesNew = 93,
    RightInvoicesBrowse = 94,
    RightCreditNotesNew = 98,
    RightCreditNotesBrowse = 100,
    RightBankReceiptsNew = 102,
    RightBankReceiptsBrowse = 104,
    RightCashReceiptsNew = 106,
    RightCashReceiptsBrowse = 108,
    RightGeneralJournalNew = 122,
    RightGeneralJournalBrowse = 124,
    RightJournalReport = 180,
    RightPrintVouchers = 184,
    RightSaleSummary = 212,
    RightReceiptReport = 213,
    RightSaleActivity = 214,
    RightReceivablesAging = 220,
    RightJobLedgers = 230,
    RightAccountLedgers = 240,
    RightCashBankBalances = 242,
    RightCustomerBalances = 244,
    RightTrialBalance = 248,
    RightIncomeStatement = 252,
    RightBalanceSheet = 254,
};

inline constexpr int AdministratorUserId = 1;
inline constexpr int MaxUsers = 10;

} // namespace kevra
