// VoucherInput: what a voucher screen hands to the save checks and the posting, read from its
// boxes and its line grid, with nothing of the widgets left in it.
#pragma once

#include "common/db/Money.h"
#include "common/session/VoucherLine.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace kevra::payments {

// One grid line that has an account, as the line grid gives it. Payment lines carry their amount
// in `debit`, receipt lines in `credit`, journal lines in one of the two; a line with no amount
// has neither.
using PostingLine = VoucherLine;

struct VoucherInput {
    // The document on screen: a new one, or the stored header the screen is positioned on.
    bool newRecord = true;
    qint64 tranNo = 0;
    qint64 storedDocNo = 0; // the serial the stored header has now
    // The header's Version when the screen opened it; the save refuses a document changed since.
    // None: not checked (a document built elsewhere than on its screen).
    std::optional<qint64> storedVersion;

    QString docNo;          // the serial as typed
    QDate date;
    qint64 accountCode = 0; // the bank or cash account (the balancing posting's account)
    QString accountName;    // its name as the picker shows it; empty when the code names none
    QString chequeNo;
    QString chequeDate;
    QString jobText;        // the job box's text; jobId is set when it names a listed job
    std::optional<qint64> jobId;
    QString empText;
    std::optional<qint64> empId;
    QString desc;
    bool cancel = false;
    std::vector<PostingLine> lines;
};

} // namespace kevra::payments
