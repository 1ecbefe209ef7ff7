// Receipts: the rows of the receipts report: the bank (38) and cash (39) receipts of the
// logged-in year that are not cancelled, one row per voucher, by serial, under the filters
// customer type (first five digits of the receipt's customer code), customer, the employee
// entered on the receipt and the period on the receipt's date.
#pragma once

#include "common/db/Recordset.h"
#include "salesreports/ReportFilters.h"

namespace kevra::db {
class Connection;
}

namespace kevra::salesreports {

// TranNo, DocNo, TranDate, Nature, TranRefShort, PartyCode, PartyCode2, EmpID, Text1, Text2,
// D1, D1Date, Text4, Desc, TranType, Received, Carriage, Tax1, Tax2, AdditionalTax, Discount,
// TrAmount, FYID, EmpName (amounts in cents).
db::Recordset ReceiptRows(db::Connection &conn, int fyid, const ReportFilters &filters);

} // namespace kevra::salesreports
