// Bad input to `orvo`: every refusal is one clear Lithuanian message on standard error
// with a non-zero exit status, and nothing is written to the book or beside it.
#include "cli_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvo::cli_test {
namespace {

QByteArray FileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A loopback port that nothing listens on: one the system just gave out and took back.
int ClosedLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(s);
    return port;
}

const QByteArray kOneStep = "{\"op\":\"today\"}\n";

class BadInputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString PathOf(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // A refusal: no reply, one line or more on standard error naming the problem.
    static void ExpectRefused(const CliRun& run, const QString& expectedText) {
        EXPECT_NE(run.ExitCode, 0);
        EXPECT_NE(run.ExitCode, -1) << "the program must end by itself";
        EXPECT_TRUE(run.Out.isEmpty()) << run.OutText().toStdString();
        EXPECT_TRUE(run.ErrText().contains(expectedText))
            << "stderr: " << run.ErrText().toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(BadInputTest, MissingBookIsRefusedAndNotCreated) {
    const QString book = PathOf("nera.orvo");
    const CliRun run = RunOrvo({QStringLiteral("script"), book}, kOneStep);
    ExpectRefused(run, QStringLiteral("Knygos failas nerastas"));
    EXPECT_FALSE(QFileInfo::exists(book));
}

TEST_F(BadInputTest, TextFilePosingAsBookIsRefusedAndLeftAsItWas) {
    const QString book = PathOf("tekstas.orvo");
    {
        QFile f(book);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Tai tik tekstas, ne knyga.\nAntra eilutė.\n");
    }
    const QByteArray before = FileHash(book);
    const CliRun run = RunOrvo({QStringLiteral("script"), book}, kOneStep);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.ErrText().contains(book)) << run.ErrText().toStdString();
    EXPECT_EQ(FileHash(book), before);
    // `orvo init` does not build over it either.
    const CliRun init = RunOrvo({QStringLiteral("init"), book});
    ExpectRefused(init, QStringLiteral("Knyga jau yra"));
    EXPECT_EQ(FileHash(book), before);
}

TEST_F(BadInputTest, CorruptBookIsRefusedAndLeftAsItWas) {
    const QString book = PathOf("sugadinta.orvo");
    ASSERT_EQ(RunOrvo({QStringLiteral("init"), book, QStringLiteral("--demo")}).ExitCode, 0);
    {
        // Keep the header, so the file still says it is a database, and spoil the rest.
        QFile f(book);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        ASSERT_GT(size, 8192);
        f.seek(100);
        f.write(QByteArray(static_cast<int>(size - 100), '\x5A'));
    }
    const QByteArray before = FileHash(book);
    const CliRun run = RunOrvo({QStringLiteral("script"), book}, kOneStep);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_NE(run.ExitCode, -1) << "the program must end by itself";
    EXPECT_TRUE(run.Out.isEmpty()) << run.OutText().toStdString();
    EXPECT_TRUE(run.ErrText().startsWith(QStringLiteral("orvo: "))) << run.ErrText().toStdString();
    EXPECT_EQ(FileHash(book), before);
}

TEST_F(BadInputTest, FailedStepIsOneLineOnStandardError) {
    const QString book = PathOf("knyga.orvo");
    ASSERT_EQ(RunOrvo({QStringLiteral("init"), book}).ExitCode, 0);
    const CliRun run =
        RunOrvo({QStringLiteral("script"), book},
                ScriptOf({R"({"op":"new","code":"O0201500","as":"o"})",
                          R"({"op":"methods","obj":"o","name":"AddBR","params":["1"]})"}));
    EXPECT_EQ(run.ExitCode, 1);
    ASSERT_EQ(run.Replies.size(), 2);
    // The reply keeps the text as the command gave it, line break included.
    EXPECT_TRUE(run.Replies[1].value("Text").toString().contains(QLatin1Char('\n')));
    EXPECT_EQ(run.Err.count('\n'), 1) << run.ErrText().toStdString();
    EXPECT_TRUE(run.ErrText().startsWith(QStringLiteral("orvo: eilutė 2: ")));
}

TEST_F(BadInputTest, ReadOnlyBookIsRefusedAndLeftAsItWas) {
    const QString book = PathOf("skaitoma.orvo");
    ASSERT_EQ(RunOrvo({QStringLiteral("init"), book}).ExitCode, 0);
    ASSERT_TRUE(
        QFile::setPermissions(book, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = FileHash(book);
    const CliRun run = RunOrvo({QStringLiteral("script"), book}, kOneStep);
    if (run.ExitCode == 0 && ::geteuid() == 0)
        GTEST_SKIP() << "running as root, the file is writable whatever its mode says";
    ExpectRefused(run, QStringLiteral("tik skaitomas"));
    EXPECT_EQ(FileHash(book), before);
    QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(BadInputTest, BookInMissingFolderIsRefusedAndNothingIsCreated) {
    const QString folder = PathOf("nera-aplanko");
    const QString book = folder + QStringLiteral("/knyga.orvo");
    ExpectRefused(RunOrvo({QStringLiteral("init"), book}), QStringLiteral("aplankas nerastas"));
    ExpectRefused(RunOrvo({QStringLiteral("script"), book}, kOneStep), QStringLiteral("nerastas"));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(BadInputTest, InitRefusesAnExistingBookAndLeavesIt) {
    const QString book = PathOf("knyga.orvo");
    ASSERT_EQ(RunOrvo({QStringLiteral("init"), book}).ExitCode, 0);
    const QByteArray before = FileHash(book);
    ExpectRefused(RunOrvo({QStringLiteral("init"), book, QStringLiteral("--demo")}),
                  QStringLiteral("Knyga jau yra"));
    EXPECT_EQ(FileHash(book), before);
}

TEST_F(BadInputTest, InitTellsWhatItDidInLithuanian) {
    const QString book = PathOf("demo.orvo");
    const CliRun run = RunOrvo({QStringLiteral("init"), book, QStringLiteral("--demo")});
    ASSERT_EQ(run.ExitCode, 0) << run.ErrText().toStdString();
    EXPECT_TRUE(run.OutText().contains(QStringLiteral("Sukurta nauja knyga")));
    EXPECT_TRUE(run.OutText().contains(QStringLiteral("demonstraciniai duomenys")));
    EXPECT_TRUE(run.OutText().contains(QStringLiteral("Naudotojas: admin")));
    EXPECT_TRUE(run.Err.isEmpty()) << run.ErrText().toStdString();
}

TEST_F(BadInputTest, UnknownUserIsRefused) {
    const QString book = PathOf("knyga.orvo");
    ASSERT_EQ(RunOrvo({QStringLiteral("init"), book, QStringLiteral("--demo")}).ExitCode, 0);
    const QByteArray before = FileHash(book);
    ExpectRefused(RunOrvo({QStringLiteral("script"), book, QStringLiteral("--user"),
                           QStringLiteral("niekas")},
                          kOneStep),
                  QStringLiteral("Naudotojas „niekas“ knygoje nerastas"));
    EXPECT_EQ(FileHash(book), before);
    // The demonstration book's accountant is a known user.
    const CliRun known = RunOrvo(
        {QStringLiteral("script"), book, QStringLiteral("--user"), QStringLiteral("buhalteris")},
        kOneStep);
    EXPECT_EQ(known.ExitCode, 0) << known.ErrText().toStdString();
}

TEST_F(BadInputTest, UnknownObjectCodeInNewIsAnErrorReplyAndTheScriptGoesOn) {
    const QString book = PathOf("knyga.orvo");
    ASSERT_EQ(RunOrvo({QStringLiteral("init"), book}).ExitCode, 0);
    const CliRun run = RunOrvo(
        {QStringLiteral("script"), book},
        ScriptOf({R"({"op":"new","code":"O9999999","as":"x"})",
                  R"({"op":"new","code":"firma","as":"x"})", R"({"op":"get","oidr":"O99999991"})",
                  R"({"op":"fields","obj":"x"})", R"({"op":"today"})"}));
    EXPECT_EQ(run.ExitCode, 1);
    ASSERT_EQ(run.Replies.size(), 5) << run.OutText().toStdString();
    EXPECT_FALSE(run.Replies[0].value("ok").toBool(true));
    EXPECT_TRUE(run.Replies[0].value("error").toString().contains(
        QStringLiteral("Nežinomas objekto kodas „O9999999“")));
    EXPECT_FALSE(run.Replies[1].value("ok").toBool(true));
    EXPECT_FALSE(run.Replies[2].value("ok").toBool(true));
    EXPECT_TRUE(run.Replies[2].value("error").toString().contains(QStringLiteral("O9999999")));
    // Nothing was kept under "x".
    EXPECT_FALSE(run.Replies[3].value("ok").toBool(true));
    EXPECT_TRUE(run.Replies[4].value("ok").toBool());
    EXPECT_TRUE(run.ErrText().contains(QStringLiteral("Nežinomas objekto kodas „O9999999“")));
}

TEST_F(BadInputTest, StoredRecordThatIsNotThereIsAnErrorReply) {
    const QString book = PathOf("knyga.orvo");
    ASSERT_EQ(RunOrvo({QStringLiteral("init"), book}).ExitCode, 0);
    const CliRun run = RunOrvo({QStringLiteral("script"), book},
                               ScriptOf({R"({"op":"get","oidr":"O0000100999"})"}));
    EXPECT_EQ(run.ExitCode, 1);
    ASSERT_EQ(run.Replies.size(), 1);
    EXPECT_FALSE(run.Replies[0].value("ok").toBool(true));
    EXPECT_NE(run.Replies[0].value("Code").toInt(0), 0);
    EXPECT_FALSE(run.Replies[0].value("error").toString().isEmpty());
}

TEST_F(BadInputTest, RefusedPostgresConnectionIsReported) {
    const int port = ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    const QString location =
        QStringLiteral("postgresql://orvo:slaptas@127.0.0.1:%1/orvo_nera").arg(port);
    for (const QStringList& args : {QStringList{QStringLiteral("script"), location},
                                    QStringList{QStringLiteral("init"), location},
                                    QStringList{QStringLiteral("methods"), location}}) {
        const CliRun run = RunOrvo(args, kOneStep);
        ExpectRefused(run, QStringLiteral("Nepavyko prisijungti prie PostgreSQL serverio"));
        // The password is never shown.
        EXPECT_FALSE(run.ErrText().contains(QStringLiteral("slaptas")));
    }
}

TEST_F(BadInputTest, CommandLineMistakesAreUsageErrors) {
    EXPECT_EQ(RunOrvo({}).ExitCode, 2);
    EXPECT_EQ(RunOrvo({QStringLiteral("skaičiuok")}).ExitCode, 2);
    EXPECT_EQ(RunOrvo({QStringLiteral("script")}).ExitCode, 2);
    EXPECT_EQ(
        RunOrvo({QStringLiteral("init"), PathOf("a.orvo"), QStringLiteral("--demos")}).ExitCode, 2);
    EXPECT_EQ(
        RunOrvo({QStringLiteral("script"), PathOf("a.orvo"), QStringLiteral("--user")}).ExitCode,
        2);
    EXPECT_FALSE(QFileInfo::exists(PathOf("a.orvo")));
    const CliRun help = RunOrvo({QStringLiteral("--help")});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.OutText().contains(QStringLiteral("orvo init KNYGA [--demo]")));
    EXPECT_TRUE(help.OutText().contains(QStringLiteral("orvo script KNYGA [--user VARDAS]")));
}

TEST_F(BadInputTest, MethodsListsTheRegistry) {
    const QString book = PathOf("knyga.orvo");
    ASSERT_EQ(RunOrvo({QStringLiteral("init"), book}).ExitCode, 0);
    const CliRun run = RunOrvo({QStringLiteral("methods"), book});
    EXPECT_EQ(run.ExitCode, 0) << run.ErrText().toStdString();
    EXPECT_TRUE(run.OutText().contains(QStringLiteral("DO0000100_GetOrvoObject")));
    EXPECT_TRUE(run.OutText().contains(QStringLiteral("GetCurrencyList")));
}

} // namespace
} // namespace orvo::cli_test
