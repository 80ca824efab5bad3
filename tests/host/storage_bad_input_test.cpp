// Books that cannot be opened: each case gives its own Lithuanian message naming the
// book, a non-zero code, and leaves the file (or the folder) exactly as it was.
#include "host/storage/database.h"
#include "host/storage/migrations.h"
#include "host/storage/storage_messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orvo::host {
namespace {

namespace codes = storage::codes;
namespace messages = storage::messages;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The files of a folder, to see that a refusal created none.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class StorageBadInput : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // A real book, closed again, with its log folded into the file.
    QString MakeBook(const QString& name) {
        const QString path = PathOf(name);
        OpenResult r = Database::Open(path, OpenMode::CreateIfMissing);
        EXPECT_TRUE(r.ok()) << r.Text.toStdString();
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(StorageBadInput, MissingBookFileWithoutCreateIsRefusedAndNotCreated) {
    const QString path = PathOf(QStringLiteral("nera.orvo"));
    OpenResult r = Database::Open(path, OpenMode::Existing);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Code, codes::BookMissing);
    EXPECT_EQ(r.Text, QStringLiteral("Knygos failas nerastas: ") + path);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(FilesIn(dir_.path()).isEmpty());
}

TEST_F(StorageBadInput, BookInAMissingFolderIsRefused) {
    const QString folder = PathOf(QStringLiteral("nera"));
    OpenResult r =
        Database::Open(folder + QStringLiteral("/knyga.orvo"), OpenMode::CreateIfMissing);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Code, codes::BookMissing);
    EXPECT_EQ(r.Text, QStringLiteral("Knygos aplankas nerastas: ") + folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(StorageBadInput, ReadOnlyBookFileIsRefusedUntouched) {
    const QString path = MakeBook(QStringLiteral("knyga.orvo"));
    ASSERT_TRUE(
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = ReadAll(path);
    const QStringList filesBefore = FilesIn(dir_.path());
    OpenResult r = Database::Open(path, OpenMode::Existing);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Code, codes::ReadOnly);
    EXPECT_EQ(r.Text, QStringLiteral("Knygos failas tik skaitomas, į jį rašyti negalima: ") + path);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(FilesIn(dir_.path()), filesBefore);
}

TEST_F(StorageBadInput, BookInAReadOnlyFolderIsRefusedUntouched) {
    const QString folder = PathOf(QStringLiteral("tik_skaitomas"));
    ASSERT_TRUE(QDir().mkpath(folder));
    OpenResult made =
        Database::Open(folder + QStringLiteral("/knyga.orvo"), OpenMode::CreateIfMissing);
    ASSERT_TRUE(made.ok()) << made.Text.toStdString();
    made.Db.reset();
    const QString path = folder + QStringLiteral("/knyga.orvo");
    const QByteArray before = ReadAll(path);
    const QStringList filesBefore = FilesIn(folder);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    OpenResult r = Database::Open(path, OpenMode::Existing);
    OpenResult created =
        Database::Open(folder + QStringLiteral("/kita.orvo"), OpenMode::CreateIfMissing);
    QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Code, codes::ReadOnly);
    EXPECT_EQ(r.Text, QStringLiteral("Į knygos aplanką rašyti negalima: ") + folder);
    EXPECT_FALSE(created.ok());
    EXPECT_EQ(created.Code, codes::ReadOnly);
    EXPECT_EQ(created.Text, QStringLiteral("Į knygos aplanką rašyti negalima: ") + folder);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(FilesIn(folder), filesBefore);
}

TEST_F(StorageBadInput, FileThatIsNotAnSqliteDatabaseIsRefusedUntouched) {
    const QString path = PathOf(QStringLiteral("tekstas.orvo"));
    const QByteArray text = QByteArrayLiteral("Tai tik tekstas, ne duomenų bazė.\n").repeated(200);
    WriteAll(path, text);
    for (OpenMode mode : {OpenMode::Existing, OpenMode::CreateIfMissing}) {
        OpenResult r = Database::Open(path, mode);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.Code, codes::NotABook);
        EXPECT_EQ(r.Text,
                  QStringLiteral("Knygos failas sugadintas arba tai ne SQLite duomenų bazė: ") +
                      path);
    }
    EXPECT_EQ(ReadAll(path), text);
    EXPECT_EQ(FilesIn(dir_.path()), QStringList{QStringLiteral("tekstas.orvo")});
}

TEST_F(StorageBadInput, SqliteFileWithoutOurMarkerIsRefusedUntouched) {
    const QString path = PathOf(QStringLiteral("svetima.db"));
    {
        OpenResult raw = Database::Open(path, OpenMode::ConnectOnly);
        ASSERT_TRUE(raw.ok()) << raw.Text.toStdString();
        ASSERT_TRUE(raw.Db->Execute(QStringLiteral("PRAGMA journal_mode = DELETE")).ok());
        ASSERT_TRUE(raw.Db->Execute(QStringLiteral("CREATE TABLE Kita (A TEXT)")).ok());
    }
    const QByteArray before = ReadAll(path);
    OpenResult r = Database::Open(path, OpenMode::Existing);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Code, codes::NotABook);
    EXPECT_EQ(r.Text, QStringLiteral("Tai ne Orvo Apskaitos knyga: ") + path);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(FilesIn(dir_.path()), QStringList{QStringLiteral("svetima.db")});
}

TEST_F(StorageBadInput, BookOfANewerProgramIsRefusedUntouched) {
    const QString path = MakeBook(QStringLiteral("nauja.orvo"));
    const int newer = LatestSchemaVersion() + 5;
    {
        OpenResult raw = Database::Open(path, OpenMode::ConnectOnly);
        ASSERT_TRUE(raw.ok());
        ASSERT_TRUE(raw.Db->Execute(QStringLiteral("PRAGMA user_version = %1").arg(newer)).ok());
    }
    const QByteArray before = ReadAll(path);
    OpenResult r = Database::Open(path, OpenMode::Existing);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Code, codes::NewerBook);
    EXPECT_EQ(r.Text, QStringLiteral("Knyga įrašyta naujesnės programos versijos (duomenų versija "
                                     "%1, ši programa pažįsta iki %2). Atnaujinkite programą: %3")
                          .arg(newer)
                          .arg(LatestSchemaVersion())
                          .arg(path));
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(StorageBadInput, FolderGivenAsABookIsRefused) {
    OpenResult r = Database::Open(dir_.path(), OpenMode::CreateIfMissing);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Code, codes::NotABook);
    EXPECT_EQ(r.Text, messages::NotABook(dir_.path()));
}

TEST_F(StorageBadInput, RefusedPostgresConnectionNamesTheServerWithoutThePassword) {
    // Port 1 on loopback: nothing listens there, so the server refuses at once.
    const QString location = QStringLiteral("postgresql://orvo:slaptas@127.0.0.1:1/knyga");
    OpenResult r = Database::Open(location, OpenMode::Existing);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Code, codes::ConnectionFailed);
    EXPECT_TRUE(r.Text.startsWith(QStringLiteral(
        "Nepavyko prisijungti prie PostgreSQL serverio: postgresql://orvo@127.0.0.1:1/knyga")))
        << r.Text.toStdString();
    EXPECT_EQ(r.Text.indexOf(QStringLiteral("slaptas")), -1);
}

TEST_F(StorageBadInput, PasswordInTheQueryOfAConnectionStringIsNotShown) {
    const QString shown = Database::DisplayLocation(
        QStringLiteral("postgres://orvo@localhost:5432/knyga?password=slaptas&sslmode=disable"));
    EXPECT_EQ(shown.indexOf(QStringLiteral("slaptas")), -1);
    EXPECT_NE(shown.indexOf(QStringLiteral("sslmode=disable")), -1);
    EXPECT_TRUE(Database::IsPostgresLocation(QStringLiteral("postgres://x/y")));
    EXPECT_TRUE(Database::IsPostgresLocation(QStringLiteral("postgresql://x/y")));
    EXPECT_FALSE(Database::IsPostgresLocation(QStringLiteral("/tmp/postgresql/knyga.orvo")));
}

} // namespace
} // namespace orvo::host
