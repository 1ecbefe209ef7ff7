// The shared check of the re-save tests of every document entry screen: a stored document whose
// job has been completed and whose employee has left since shows both on its screen and keeps
// both ids when saved again; the new document that follows offers neither.
#pragma once

#include "common/session/Session.h"
#include "support/ScriptedMsgBox.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace kevra::test {

// JobIDFrom and EmpID of a stored document.
inline std::pair<qint64, qint64> storedReferences(db::Connection &conn, qint64 tranNo)
{
    const db::Recordset r = conn.query("SELECT JobIDFrom, EmpID FROM Transactions WHERE TranNo = ?", {tranNo});
    return {r.valueAt(0, 0).toLongLong(), r.valueAt(0, 1).toLongLong()};
}

// Marks the job completed and the employee gone (or, with closed false, back again).
inline void closeReferences(db::Connection &conn, qint64 jobId, qint64 empId, bool closed = true)
{
    conn.exec("UPDATE Jobs SET Status = ? WHERE JobID = ?", {closed ? 1 : 0, jobId});
    conn.exec("UPDATE Employees SET Status = ? WHERE EmpID = ?", {closed ? 1 : 0, empId});
}

struct StoredReference {
    qint64 id;
    QString text; // as the list shows it
};

// Opens the stored document on a new Screen, checks the lists show its references, saves it and
// checks both ids are stored again. Returns the screen for further steps.
template <class Screen>
std::unique_ptr<Screen> expectReferencesKeptOnReSave(Session &session, const ScriptedMsgBox &boxes, qint64 tranNo,
                                                     const StoredReference &job, const StoredReference &employee)
{
    session.LedgerRef = tranNo;
    session.LOpen = true;
    auto s = std::make_unique<Screen>(session);
    EXPECT_FALSE(s->NewRecord);
    EXPECT_EQ(s->JobList->currentText(), job.text);
    EXPECT_EQ(s->EmpList->currentText(), employee.text);
    const int before = boxes.count();
    s->SaveBttn_Click();
    EXPECT_EQ(boxes.count(), before) << boxes.lastText().toStdString();
    EXPECT_EQ(storedReferences(session.Kevraconn, tranNo), std::make_pair(job.id, employee.id));
    EXPECT_TRUE(s->NewRecord);
    EXPECT_EQ(s->JobList->findData(job.id), -1);
    EXPECT_EQ(s->EmpList->findData(employee.id), -1);
    return s;
}

} // namespace kevra::test
