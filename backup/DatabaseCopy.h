// DatabaseCopy: copies, checks and compacts encrypted Kevrabooks database files. Every copy is
// made page by page through SQLite's online back-up on two keyed connections, so it is a
// consistent encrypted database even while Kevradesk has the source open; a database file is
// never copied as plain bytes.
//
// The copy reads the source a batch of pages at a time and lets go of it between batches, so a
// Kevradesk save waiting for the file gets in and is never refused because a back-up runs. A
// save between batches starts the copy again from the first page (it must be one moment's
// data); each new start takes larger batches, so the copy ends even while saves keep coming.
//
// Failures are told in the user's words: a file that is a folder, that is no database (a text
// file, an unencrypted copy), or that is damaged (cut short, changed on its way back from a
// disc).
#pragma once

#include <QString>

#include <functional>

namespace kevra::vault {

// Copies the database at `source` into `destination`, a new or empty file, encrypted with the
// same key. Throws db::DbError or VaultError.
void copyDatabase(const QString &source, const QString &destination, const QString &key);

enum class Check {
    Opens, // opens with the key and holds the system's tables
    Sound, // and PRAGMA integrity_check answers "ok"
};

// Throws VaultError (or db::DbError with the engine's words) unless the file is a Kevrabooks
// database of this installation.
void verifyDatabase(const QString &path, const QString &key, Check check);

// Rebuilds the database file in place, dropping free pages.
void compactDatabase(const QString &path, const QString &key);

// Called with each file a copy or a compact has just finished writing, before anything reads it
// back: the tests damage it there as a failing disk would, to see that the check after the copy
// refuses it. None outside the tests. Returns the hook it replaces.
using WrittenFileHook = std::function<void(const QString &path)>;
WrittenFileHook setWrittenFileHook(WrittenFileHook hook);

// "The file is damaged and cannot be used."
QString damagedFileText();
// "<path> is a folder, not a Kevrabooks database."
QString folderNotBookText(const QString &path);

} // namespace kevra::vault
