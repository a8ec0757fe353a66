// Printing through a real CUPS queue. The test starts its own cupsd on a private socket
// with its own spool, adds a cups-pdf queue whose PDF files land in the test's folder,
// and prints through the real print dialog; it skips when cupsd cannot be started here.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print_road.h"

namespace {

constexpr const char* kCola = "ChemsheetsPDF";

void Escribe(const QString& ruta, const QString& texto) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(texto.toUtf8());
}

// A cupsd of the test's own: config, socket, spool, cache and logs in one folder. The
// cups-pdf backend reads /etc/cups/cups-pdf-<name>.conf for a device "cups-pdf:/<name>",
// so the queue's output folder is set without touching the system's cups-pdf.conf.
class ServidorCups {
public:
    std::string motivo;  // why the server is not there
    QString carpeta, socket, salida;

    bool Arranca() {
        if (geteuid() != 0) return No("cupsd and the cups-pdf backend need root");
        for (const char* p : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf"})
            if (!QFileInfo::exists(p)) return No(std::string(p) + " is not installed");
        if (!QFileInfo(QStringLiteral("/etc/cups")).isWritable()) return No("/etc/cups is not writable");
        if (!dir_.isValid()) return No("no temporary folder");
        carpeta = dir_.path();
        socket = carpeta + "/cups.sock";
        salida = carpeta + "/out";
        for (const char* d : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "pdf-spool"})
            QDir().mkpath(carpeta + "/" + d);
        // The filters run as the lp user and must reach the spool.
        for (const QString& d : {carpeta, salida})
            QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther);
        const QString c = carpeta;
        Escribe(c + "/cups-files.conf", "ServerRoot " + c + "/etc\nRequestRoot " + c + "/spool\nCacheDir " + c +
                                            "/cache\nStateDir " + c + "/state\nTempDir " + c +
                                            "/spool/tmp\nErrorLog " + c + "/log/error_log\nAccessLog " + c +
                                            "/log/access_log\nPageLog " + c +
                                            "/log/page_log\nSystemGroup root\nFileDevice No\n");
        Escribe(c + "/cupsd.conf", "Listen " + socket +
                                       "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                       "</Policy>\n");
        nombre_ = QString("chemsheets-test-%1").arg(QCoreApplication::applicationPid());
        confPdf_ = "/etc/cups/cups-pdf-" + nombre_ + ".conf";
        Escribe(confPdf_, "Out " + salida + "\nAnonDirName " + salida + "\nSpool " + c + "/pdf-spool\nLog " + c +
                              "/log\nUserUMask 0022\n");

        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start("/usr/sbin/cupsd", {"-f", "-c", c + "/cupsd.conf", "-s", c + "/cups-files.conf"});
        if (!cupsd_.waitForStarted(120000)) return No("cupsd did not start");
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(socket) && cupsd_.state() == QProcess::Running && t.elapsed() < 120000)
            QThread::msleep(100);
        if (!QFileInfo::exists(socket))
            return No("cupsd did not open its socket: " + cupsd_.readAll().toStdString() + Log());
        return true;
    }

    // The cups-pdf queue; the driver is the one lpinfo lists for CUPS-PDF.
    bool AnadeCola() {
        std::string ppd;
        for (const QString& linea : QString::fromStdString(print_road::Salida("lpinfo", {"-m"})).split('\n'))
            if (linea.contains("CUPS-PDF", Qt::CaseInsensitive) && (ppd.empty() || linea.contains("noopt")))
                ppd = linea.section(' ', 0, 0).toStdString();
        if (ppd.empty()) return No("lpinfo lists no CUPS-PDF driver" + Log());
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("lpadmin", {"-p", kCola, "-E", "-v", "cups-pdf:/" + nombre_, "-m", QString::fromStdString(ppd)});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) return No("lpadmin: " + p.readAll().toStdString());
        return true;
    }

    // The PDF of the queue's one job once the job is done.
    QString EsperaPdf(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            const QStringList pdfs = QDir(salida).entryList({"*.pdf"}, QDir::Files);
            // The backend is done once the job is listed among the completed ones.
            const bool hecho = !print_road::Salida("lpstat", {"-W", "completed", "-o", kCola}).empty();
            if (!pdfs.isEmpty() && hecho) return salida + "/" + pdfs.front();
            QThread::msleep(200);
        }
        motivo = "no PDF came out of the queue" + Log();
        return {};
    }

    ~ServidorCups() {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
        if (!confPdf_.isEmpty()) QFile::remove(confPdf_);
    }

private:
    bool No(const std::string& m) {
        motivo = m;
        return false;
    }
    std::string Log() const {
        QFile f(carpeta + "/log/error_log");
        return f.open(QIODevice::ReadOnly) ? "\n" + f.readAll().right(2000).toStdString() : std::string();
    }

    QTemporaryDir dir_{QDir::tempPath() + "/chemsheets-cups-XXXXXX"};
    QProcess cupsd_;
    QString nombre_, confPdf_;
};

class ImpresionCups : public print_road::Impresion {
protected:
    void SetUp() override {
        // Before anything asks CUPS for its printers: CUPS_SERVER points at this server.
        if (!cups_.Arranca()) GTEST_SKIP() << "no private CUPS server: " << cups_.motivo;
        ASSERT_TRUE(cups_.AnadeCola()) << cups_.motivo;
        print_road::Impresion::SetUp();
    }
    ServidorCups cups_;
};

TEST_F(ImpresionCups, CollatedCopiesOfPagesTwoOneComeOutInPageOrder) {
    AbreEjemplo();
    const auto nombres = impresoras_.deviceNames();
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), kCola), nombres.end());
    EXPECT_EQ(nombres.back(), app::kImpresoraPdf());

    // The worksheet's two pages as the program draws them, for comparison.
    const QString referencia = dir_.filePath("reference.pdf");
    e_.dialogos.respuestas = {referencia.toStdString()};
    ASSERT_TRUE(Imprime({app::kImpresoraPdf()}));
    ASSERT_EQ(print_road::PaginasPdf(referencia), 2);
    const QImage paginas[2] = {print_road::ImagenPagina(referencia, 1, dir_.path() + "/r"),
                               print_road::ImagenPagina(referencia, 2, dir_.path() + "/r")};
    ASSERT_GT(print_road::Diferencia(paginas[0], paginas[1]), 1.0);

    const size_t pedidos = e_.dialogos.pedidos.size();
    // Pages beyond the worksheet send no job at all.
    ASSERT_TRUE(Imprime({kCola, "1", false, "50"}));
    ASSERT_TRUE(Imprime({kCola, "2", true, "2,1"}));
    EXPECT_EQ(e_.dialogos.pedidos.size(), pedidos) << "a real printer asks for no file";
    EXPECT_EQ(impresoras_.current(), kCola);
    EXPECT_TRUE(e_.mensajes.vistos.empty());

    const QString pdf = cups_.EsperaPdf(240000);
    ASSERT_FALSE(pdf.isEmpty()) << cups_.motivo;
    // The queue got one job: the print of pages beyond the worksheet sent none.
    const QString trabajos = QString::fromStdString(print_road::Salida("lpstat", {"-W", "all", "-o", kCola}));
    EXPECT_EQ(trabajos.count(kCola), 1) << trabajos.toStdString();
    ASSERT_EQ(print_road::PaginasPdf(pdf), 4);
    // Each sheet is nearest to the worksheet page it should carry.
    std::vector<int> hojas;
    for (int n = 1; n <= 4; ++n) {
        const QImage hoja = print_road::ImagenPagina(pdf, n, dir_.path() + "/c");
        const double d1 = print_road::Diferencia(paginas[0], hoja.scaled(paginas[0].size()));
        const double d2 = print_road::Diferencia(paginas[1], hoja.scaled(paginas[1].size()));
        hojas.push_back(d1 < d2 ? 1 : 2);
    }
    EXPECT_EQ(hojas, (std::vector<int>{1, 2, 1, 2}));
    // The same page twice reads the same (compared whole: the text is long).
    std::string textos[4];
    for (int n = 0; n < 4; ++n) textos[n] = print_road::TextoPagina(pdf, n + 1);
    EXPECT_FALSE(textos[0].empty());
    EXPECT_TRUE(textos[0] == textos[2]);
    EXPECT_TRUE(textos[1] == textos[3]);
    EXPECT_TRUE(textos[0] != textos[1]);
}

}  // namespace
