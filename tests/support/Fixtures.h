// Test fixtures: every test that touches data works on its own fresh copy of the delivered
// database (a template made once per test program by the code that ships it), and screen tests
// get a Session (what the main window owns and hands every screen) logged in as a chosen user.
#pragma once

#include "common/db/Connection.h"
#include "common/session/Session.h"
#include "support/ScriptedMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kevra::test {

// The key of the test databases (tests never read the installation's settings file).
QString testPassword();

// A fresh copy of the delivered database in its own temporary folder.
class FreshDatabase {
public:
    FreshDatabase();
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A test with a fresh database and an open connection to it.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    std::unique_ptr<FreshDatabase> fresh;
    db::Connection conn;
};

// A test with a fresh database, a Session logged in as user 1 in year 1 (the shipped year
// 2026-27), and scripted message boxes. Operators (2 to 10) are created on demand with every
// right allowed and an empty plain password.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Replaces the session by one logged in as another user.
    void loginAs(int userId);
    // Sets the operator column of a right (true refuses it) for a user 2 to 10.
    void setRight(int rightId, int userId, bool denied);
    db::Connection &db() { return sessionPtr->Kevraconn; }
    Session &session() { return *sessionPtr; }

    ScriptedMsgBox boxes;
    std::unique_ptr<FreshDatabase> fresh;
    std::unique_ptr<Session> sessionPtr;
};

} // namespace kevra::test
