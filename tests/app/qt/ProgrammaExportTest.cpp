// `tolvane --exporteer` and `tolvane --help`, run as the built program: a
// copy of it in a prefix of its own, with a home and XDG folders of its own
// and no display, so that every file it writes can be seen.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// The paths that came, went or changed, one a line.
std::string verschil(const std::map<std::string, std::string>& na, const std::map<std::string, std::string>& voor)
{
    // An empty result means that nothing changed; the tests compare with "" so that a failure
    // prints the paths concerned.
    std::string uit;
    for (const auto& [pad, stand] : na)
        if (!voor.count(pad) || voor.at(pad) != stand)
            uit += pad + "\n";
    // The first loop walks only the new state and cannot meet a path that has gone, hence this
    // second pass the other way.
    for (const auto& [pad, stand] : voor)
        if (!na.count(pad))
            uit += pad + " (weg)\n";
    return uit;
}

// SetUp builds the folder tree and records its state in voor; a test then runs the program through
// draai and compares a new stand() with that record. Files meant to be written go to "uit", which
// the record leaves out and uitvoer() lists.
class ProgrammaExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(werk.isValid());
        QDir map(werk.path());
        for (const char* sub : {"prefix/bin", "prefix/share/tolvane", "thuis/.config", "thuis/.local/share",
                                "thuis/.cache", "looptijd", "uit"})
            ASSERT_TRUE(map.mkpath(QString::fromLatin1(sub)));
        // A runtime folder must be open to its owner only. Qt warns on the error output otherwise,
        // and that would upset the tests that want the program's own message first.
        QFile::setPermissions(pad("looptijd"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        programma = pad("prefix/bin/tolvane");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_PROGRAMMA), programma));
        ASSERT_TRUE(QFile::link(QDir(QStringLiteral(TOLVANE_DATA_DIR)).filePath(QStringLiteral("Wavelet")),
                                pad("prefix/share/tolvane/Wavelet")));
        // Taken last, so that the folders, the copied program and the link made above do not count
        // as changes.
        voor = stand();
    }

    QString pad(const QString& deel) const { return QDir(werk.path()).filePath(deel); }
    QString pad(const char* deel) const { return pad(QString::fromUtf8(deel)); }
    static QString kromme(const char* naam) { return QDir(QStringLiteral(TOLVANE_FIXTURES)).filePath(naam); }

    // Every file and folder under the work folder with its size and time, but the output folder's.
    std::map<std::string, std::string> stand() const
    {
        // Maps each path to its size and its time in milliseconds, so a file rewritten at the same
        // length still shows. Folders are recorded too: a file made and removed again leaves its
        // trace in the folder's time.
        std::map<std::string, std::string> uit;
        // Hidden entries must be included, since .config, .local and .cache are where settings and
        // data would turn up.
        QDirIterator it(werk.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            // The folder "uit" itself is skipped along with its contents, because its own time
            // changes with every export. The slash in the prefix keeps a neighbour whose name
            // merely starts with "uit" in the record.
            if (f.filePath() != pad("uit") && !f.filePath().startsWith(pad("uit/")))
                uit[f.filePath().toStdString()] =
                    std::to_string(f.size()) + " " + f.lastModified().toString(Qt::ISODateWithMs).toStdString();
        }
        return uit;
    }
    QStringList uitvoer() const
    {
        return QDir(pad("uit")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    struct Afloop {
        // Stays -1 when the program does not finish, so it cannot pass for a success.
        int code = -1;
        QString fout, tekst;
    };
    // The program without a display; with offscreen, Qt's offscreen platform asked for.
    Afloop draai(const QStringList& argumenten, bool offscreen = false) const
    {
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        // XDG folders inherited from the user's session would take precedence over HOME and lead
        // writes out of the work folder, where stand() does not look. The display variables go so
        // that no screen can be found.
        for (const char* naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME", "XDG_PICTURES_DIR"})
            omgeving.remove(QString::fromLatin1(naam));
        omgeving.insert(QStringLiteral("HOME"), pad("thuis"));
        omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), pad("looptijd"));
        if (offscreen)
            omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(omgeving);
        // Relative output names such as "figuur.png" therefore land in "uit".
        p.setWorkingDirectory(pad("uit"));
        p.start(programma, argumenten);
        Afloop a;
        // Also false when the program could not be started. The texts then stay empty, and the
        // destructor of QProcess ends a program that is still running.
        if (!p.waitForFinished(60000))
            return a;
        // After a crash exitCode() means nothing, so a crash is reported as -1 too.
        a.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        a.fout = QString::fromUtf8(p.readAllStandardError());
        a.tekst = QString::fromUtf8(p.readAllStandardOutput());
        return a;
    }

    QTemporaryDir werk;
    QString programma;
    std::map<std::string, std::string> voor;
};

}  // namespace

TEST_F(ProgrammaExport, ElkeSoortZonderSchermEnZonderAndereBestanden)
{
    const struct {
        const char* naam;
        // The first bytes that show the kind of file; the rest of the contents is not compared.
        QByteArray begin;
        bool offscreen;
    } gevallen[] = {
        {"figuur.png", "\x89PNG", false},
        {"figuur.svg", "<?xml", true},
        {"figuur.pdf", "%PDF-1.", false},
        {"figuur.tex", "% Getekend door Tolvane", false},
    };
    for (const auto& g : gevallen) {
        const Afloop a = draai({"--exporteer", QString::fromLatin1(g.naam), kromme("rationaal_kubisch.tvk"), "--beeld",
                                "poolvormen,bezier,meng"},
                               g.offscreen);
        EXPECT_EQ(a.code, 0) << g.naam << ": " << a.fout.toStdString();
        // Only the program's own messages count here; other lines on the error output are let
        // through.
        EXPECT_FALSE(a.fout.contains(QStringLiteral("tolvane:"))) << a.fout.toStdString();
        QFile f(pad("uit/") + QString::fromLatin1(g.naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << g.naam;
        EXPECT_TRUE(f.readAll().startsWith(g.begin)) << g.naam;
    }
    // All the runs write to the same folder, so four entries, hidden ones included, mean one file
    // for each run and no leftovers.
    EXPECT_EQ(uitvoer().size(), 4) << uitvoer().join(' ').toStdString();
    EXPECT_EQ(verschil(stand(), voor), "")
        << "no version folder, no settings file, nothing in the home or runtime folder";
}

TEST_F(ProgrammaExport, GrootteIsHetDoekInPixels)
{
    ASSERT_EQ(draai({"--exporteer", "klein.png", kromme("rationaal_kubisch.tvk"), "--grootte", "320x200"}).code, 0);
    // An image that cannot be read has size 0x0, so this also fails on a missing or broken file.
    EXPECT_EQ(QImage(pad("uit/klein.png")).size(), QSize(320, 200));
    ASSERT_EQ(draai({"--exporteer", "ontwerp.png", kromme("rationaal_kubisch.tvk")}).code, 0);
    EXPECT_EQ(QImage(pad("uit/ontwerp.png")).size(), QSize(614, 508)) << "the design size";
    ASSERT_EQ(draai({"--exporteer", "klein.svg", kromme("rationaal_kubisch.tvk"), "--grootte", "320x200"}).code, 0);
    QFile svg(pad("uit/klein.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("width=\"320\" height=\"200\""));
}

TEST_F(ProgrammaExport, WeigeringenZeggenWaaromEnMakenGeenBestand)
{
    // A folder that occupies the name "map.png" for the last export case. It is there from the
    // start, so after each run the output folder must hold just this entry.
    QDir(pad("uit")).mkdir(QStringLiteral("map.png"));
    const QString goed = kromme("rationaal_kubisch.tvk");
    const struct {
        QStringList argumenten;
        const char* reden;
    } gevallen[] = {
        {{"--exporteer", "f.png", goed, "--beeld", "bezier,wolken"}, "Onbekend woord in --beeld: 'wolken'"},
        {{"--exporteer", "f.png", goed, "--beeld", "deboor=x"}, "de parameter geen getal"},
        {{"--exporteer", "f.png", goed, "--beeld", "deboor=7"}, "deboor=7 ligt buiten het domein [0, 2]"},
        {{"--exporteer", "f.png", goed, "--grootte", "0x100"}, "De grootte '0x100' is niet te lezen"},
        {{"--exporteer", "f.png", goed, "--kleur", "rood"}, "Onbekende optie '--kleur'"},
        {{"--exporteer", "f.jpg", goed}, "moet eindigen op .png, .svg, .pdf of .tex"},
        {{"--exporteer", "f.png"}, "wil een doelbestand en een krommebestand"},
        {{"--exporteer", "f.png", kromme("afgebroken.tvk")}, "kan niet worden geopend: het bestand is te kort"},
        {{"--exporteer", "f.png", kromme("gewicht_nan.tvk")}, "kan niet worden geopend"},
        {{"--exporteer", "f.png", kromme("nergens.tvk")}, "het bestand bestaat niet"},
        {{"--exporteer", "nergens/f.png", goed}, "de map bestaat niet"},
        {{"--exporteer", "map.png", goed}, "er staat een map met die naam"},
        {{"--verkeerd"}, "Onbekende optie '--verkeerd'"},
    };
    for (const auto& g : gevallen) {
        const Afloop a = draai(g.argumenten);
        const std::string regel = g.argumenten.join(' ').toStdString();
        // A crash or a timeout gives -1 and passes this line; the check on the reason below tells
        // a real refusal from those.
        EXPECT_NE(a.code, 0) << regel;
        EXPECT_TRUE(a.fout.contains(QString::fromUtf8(g.reden))) << regel << "\n" << a.fout.toStdString();
        EXPECT_TRUE(a.fout.startsWith(QStringLiteral("tolvane: "))) << a.fout.toStdString();
        EXPECT_EQ(uitvoer(), QStringList{QStringLiteral("map.png")}) << regel;
    }
    // The folder "map.png" made after SetUp does not show up here, as it lies inside "uit".
    EXPECT_EQ(verschil(stand(), voor), "");
}

TEST_F(ProgrammaExport, HelpNoemtDeOpties)
{
    const Afloop a = draai({"--help"});
    EXPECT_EQ(a.code, 0);
    // The help is expected on the standard output, not the error output. The adjacent literals
    // join into one string, so the nine words for --beeld must appear in one unbroken list in this
    // order.
    for (const char* deel : {"--exporteer UIT KROMME.tvk", "--beeld LIJST", "--grootte BxH",
                             "knopen, meng, bezier, "
                             "knooppunten, poolvormen, afgeleiden, krommingskam, gewichtsbollen, presentatie",
                             "deboor=T", "Gebruik:"})
        EXPECT_TRUE(a.tekst.contains(QString::fromUtf8(deel))) << deel;
    EXPECT_EQ(verschil(stand(), voor), "");
}
