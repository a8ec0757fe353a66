#include "app/form_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/app_dialogs.h"
#include "app/splash_window.h"
#include "app/start_window.h"
#include "document/files.h"
#include "engine/motor.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"

namespace app {

using platform::qt::FromQString;
using platform::qt::ToQString;

namespace {

constexpr const char* kPreguntaGuardar = "Do you want to save changes to ";
const QColor kColorBarra(244, 244, 236);
const QColor kColorSombra(64, 64, 64);

constexpr std::array<const char*, 12> kTags = {"Abrir",   "Nueva",  "Guardar", "Regenerar", "Deshacer", "Rehacer",
                                               "Cortar",  "Copiar", "Pegar",   "Imprimir",  "Zoom",     "Ayuda"};
constexpr std::array<const char*, 12> kTooltips = {"Open a saved worksheet",
                                                   "Start the wizard to create a new worksheet",
                                                   "Save the current worksheet",
                                                   "Create a new worksheet/problem of the same type",
                                                   "Undo last action",
                                                   "Redo last action",
                                                   "Cut the selection to the clipboard",
                                                   "Copy the selection to the clipboard",
                                                   "Paste a problem from the clipboard",
                                                   "Print",
                                                   "Set the zoom ",
                                                   "Show help"};
constexpr std::array<const char*, 12> kLeyendas = {"Open", "New",   "Save",  "Re-create", "Undo", "Redo",
                                                   "Cut",  "Copy",  "Paste", "Print",     "Zoom", "Help"};
constexpr std::array<QStyle::StandardPixmap, 12> kIconos = {
    QStyle::SP_DialogOpenButton, QStyle::SP_FileIcon,      QStyle::SP_DialogSaveButton, QStyle::SP_BrowserReload,
    QStyle::SP_ArrowBack,        QStyle::SP_ArrowForward,  QStyle::SP_DialogDiscardButton, QStyle::SP_FileDialogDetailedView,
    QStyle::SP_FileDialogContentsView, QStyle::SP_ComputerIcon, QStyle::SP_FileDialogListView, QStyle::SP_MessageBoxQuestion};


platform::Icon IconoDe(document::Icono i) {
    switch (i) {
        case document::Icono::Exclamacion: return platform::Icon::Exclamation;
        case document::Icono::Critico: return platform::Icon::Critical;
        default: return platform::Icon::None;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Toolbar button: four looks; the cursor leaving it is reported by Qt, so no polling.

class BotonBarra : public QWidget {
public:
    BotonBarra(FormMain* f, int k, QWidget* parent) : QWidget(parent), f_(f), k_(k) {
        setFixedSize(60, 53);
        setToolTip(kTooltips[static_cast<size_t>(k)]);
        for (int look = 0; look < 4; ++look) looks_[static_cast<size_t>(look)] = Dibuja(look);
    }
    // 0 normal, 1 hover, 2 pressed, 3 disabled.
    int look = 0;
    int EstadoBoton = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        int l = isEnabled() ? look : 3;
        p.drawPixmap(0, 0, looks_[static_cast<size_t>(l)]);
    }
    void enterEvent(QEnterEvent*) override {
        if (EstadoBoton == 0) {
            look = 1;
            EstadoBoton = 1;
        } else if (EstadoBoton == 2) {
            look = 2;
        }
        update();
    }
    void leaveEvent(QEvent*) override {
        look = 0;
        if (EstadoBoton != 2) EstadoBoton = 0;
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (EstadoBoton == 2) {
            look = rect().contains(e->position().toPoint()) ? 2 : 0;
            update();
        }
    }
    void mousePressEvent(QMouseEvent*) override {
        EstadoBoton = 2;
        look = 2;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool dentro = rect().contains(e->position().toPoint());
        EstadoBoton = dentro ? 1 : 0;
        look = dentro ? 1 : 0;
        update();
        if (dentro) f_->PicToolB_Click(k_);
    }

private:
    QPixmap Dibuja(int l) {
        QPixmap px(60, 53);
        px.fill(kColorBarra);
        QPainter p(&px);
        p.setRenderHint(QPainter::Antialiasing);
        const int d = l == 2 ? 1 : 0;
        if (l == 1 || l == 2) {
            p.setPen(QColor(120, 140, 180));
            p.setBrush(l == 1 ? QColor(225, 235, 250) : QColor(200, 212, 235));
            p.drawRoundedRect(QRectF(1.5, 1.5, 57, 50), 4, 4);
        }
        QIcon icono = QApplication::style()->standardIcon(kIconos[static_cast<size_t>(k_)]);
        QPixmap imagen = icono.pixmap(24, 24, l == 3 ? QIcon::Disabled : QIcon::Normal);
        p.drawPixmap(18 + d, 5 + d, imagen);
        QFont fuente("DejaVu Sans");
        fuente.setPixelSize(10);
        p.setFont(fuente);
        p.setPen(l == 3 ? QColor(160, 160, 160) : QColor(30, 30, 30));
        p.drawText(QRect(0 + d, 32 + d, 60, 16), Qt::AlignHCenter | Qt::AlignVCenter,
                   kLeyendas[static_cast<size_t>(k_)]);
        return px;
    }

    FormMain* f_;
    int k_;
    std::array<QPixmap, 4> looks_;
};

// Page buttons (previous, next): 19 x 20, a pressed look one pixel right and down.
class BotonPagina : public QWidget {
public:
    BotonPagina(bool siguiente, int x, int y, std::function<void()> clic, QWidget* parent)
        : QWidget(parent), siguiente_(siguiente), x_(x), y_(y), clic_(std::move(clic)) {
        setGeometry(x, y, 19, 20);
    }
    bool pulsado = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), pulsado ? QColor(200, 200, 200) : QColor(236, 236, 236));
        p.setPen(QColor(120, 120, 120));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setBrush(isEnabled() ? QColor(40, 40, 40) : QColor(170, 170, 170));
        p.setPen(Qt::NoPen);
        QPolygonF t;
        if (siguiente_) t << QPointF(7, 5) << QPointF(13, 10) << QPointF(7, 15);
        else t << QPointF(12, 5) << QPointF(6, 10) << QPointF(12, 15);
        p.drawPolygon(t);
    }
    void mousePressEvent(QMouseEvent*) override {
        pulsado = true;
        move(x_ + 1, y_ + 1);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        pulsado = false;
        move(x_, y_);
        update();
        if (rect().contains(e->position().toPoint()) && clic_) clic_();
    }

private:
    bool siguiente_;
    int x_, y_;
    std::function<void()> clic_;
};

// The page picture: shows the screen page, inverts the band of the selected problem,
// takes clicks and dropped files.
class LienzoPagina : public QWidget {
public:
    LienzoPagina(FormMain* f, QWidget* parent) : QWidget(parent), f_(f) {
        setAcceptDrops(true);
        setMouseTracking(true);
    }
    QImage Compuesta() const {
        QImage img;
        if (f_->pantalla_) img = f_->pantalla_->image().copy();
        if (img.isNull()) return img;
        img = img.convertToFormat(QImage::Format_RGB32);
        QPainter p(&img);
        PintaSeleccion(p);
        return img;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (f_->pantalla_) p.drawImage(0, 0, f_->pantalla_->image());
        PintaSeleccion(p);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        f_->Picture1_MouseMove(e->position().x() * 15, e->position().y() * 15);
    }
    void mousePressEvent(QMouseEvent* e) override {
        f_->Picture1_MouseDown(e->button(), e->position().x() * 15, e->position().y() * 15);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (FormMain::AceptaArrastre(Nombres(e->mimeData()))) e->acceptProposedAction();
        else e->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (FormMain::AceptaArrastre(Nombres(e->mimeData()))) e->acceptProposedAction();
        else e->ignore();
    }
    void dropEvent(QDropEvent* e) override {
        auto nombres = Nombres(e->mimeData());
        e->acceptProposedAction();
        // Opened after the drop has ended, so the file manager is not kept waiting.
        QTimer::singleShot(0, f_, [f = f_, nombres] { f->Picture1_OLEDragDrop(nombres); });
    }

private:
    static std::vector<std::string> Nombres(const QMimeData* m) {
        std::vector<std::string> r;
        if (!m || !m->hasUrls()) return r;
        for (const QUrl& u : m->urls())
            if (u.isLocalFile()) r.push_back(FromQString(u.toLocalFile()));
        return r;
    }
    void PintaSeleccion(QPainter& p) const {
        const auto& m = engine::Motor();
        const long n = std::min<long>(m.NumMarcas, engine::MaxMarcas);
        p.save();
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (long k = 0; k < n; ++k) {
            const auto i = static_cast<size_t>(k);
            if (!m.MarcaSeleccionada[i]) continue;
            const double x0 = m.MargenIzq / 15.0, x1 = width() - m.MargenDer / 15.0;
            const double y0 = m.MarcaIniY[i] / 15.0, y1 = m.MarcaFinY[i] / 15.0;
            p.fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), Qt::white);
        }
        p.restore();
    }
    FormMain* f_;
};

// ---------------------------------------------------------------------------------------

FormMain::FormMain(document::Documento& d, Servicios& servicios, QWidget* parent)
    : QMainWindow(parent), doc(d), srv(servicios) {
    terminarProceso = [] { std::_Exit(0); };
    asistente = [this] { MuestraAsistente(this); };
    propiedades = [this] { MuestraPropiedades(this); };
    inicio = [this] { return MuestraInicio(this); };
    imprimir = [this] { ImprimeColeccion(this); };
    construyeMenus();
    construyeVentana();
    maqueta_ = std::make_unique<platform::qt::ScreenSurface>(platform::qt::PageSizeForZoom(1.0));
    doc.Maqueta = maqueta_.get();
    doc.FijaVista(this);
    qApp->installEventFilter(this);
    Form_Load();
}

FormMain::~FormMain() {
    qApp->removeEventFilter(this);
    doc.FijaVista(nullptr);
    if (doc.Pantalla == pantalla_.get()) doc.Pantalla = nullptr;
    if (doc.Maqueta == maqueta_.get()) doc.Maqueta = nullptr;
    if (engine::Motor().PaginaPantalla == pantalla_.get()) engine::Motor().PaginaPantalla = nullptr;
}

QAction* FormMain::nueva(QMenu* m, const std::string& nombre, const QString& texto, const QKeySequence& tecla) {
    QAction* a = m->addAction(texto);
    if (!tecla.isEmpty()) a->setShortcut(tecla);
    acciones_[nombre] = a;
    return a;
}

QAction* FormMain::accion(const std::string& nombre) const {
    auto it = acciones_.find(nombre);
    return it == acciones_.end() ? nullptr : it->second;
}

void FormMain::construyeMenus() {
    QMenuBar* mb = menuBar();
    mnuFile_ = mb->addMenu("&File");
    connect(nueva(mnuFile_, "mnu_File_New", "&New worksheet..."), &QAction::triggered, this,
            [this] { mnu_File_New_Click(); });
    connect(nueva(mnuFile_, "mnu_File_Open", "&Open...", QKeySequence("Ctrl+O")), &QAction::triggered, this,
            [this] { mnu_File_Open_Click(); });
    connect(nueva(mnuFile_, "mnu_File_Repetir", "&Re-create worksheet"), &QAction::triggered, this,
            [this] { mnu_File_Repetir_Click(); });
    mnuFile_->addSeparator();
    connect(nueva(mnuFile_, "mnu_File_Save", "&Save", QKeySequence("Ctrl+S")), &QAction::triggered, this,
            [this] { mnu_File_Save_Click(); });
    connect(nueva(mnuFile_, "mnu_File_SaveAs", "Save &as..."), &QAction::triggered, this,
            [this] { mnu_File_SaveAs_Click(); });
    mnuFile_->addSeparator();
    connect(nueva(mnuFile_, "mnu_File_Print", "&Print...", QKeySequence("Ctrl+P")), &QAction::triggered, this,
            [this] { mnu_File_Print_Click(); });
    zep04_ = mnuFile_->addSeparator();
    for (int i = 1; i <= 9; ++i) {
        QAction* a = nueva(mnuFile_, "mnu_File_Reciente" + std::to_string(i), QString());
        connect(a, &QAction::triggered, this, [this, i] { mnu_File_Reciente_Click(i); });
    }
    mnuFile_->addSeparator();
    connect(nueva(mnuFile_, "mnu_File_Exit", "&Exit", QKeySequence("Ctrl+F4")), &QAction::triggered, this,
            [this] { mnu_File_Exit_Click(); });

    mnuEdicion_ = mb->addMenu("&Edit");
    connect(mnuEdicion_, &QMenu::aboutToShow, this, [this] { mnu_Edicion_Click(); });
    connect(nueva(mnuEdicion_, "mnu_Edicion_Undo", "Cannot undo", QKeySequence("Ctrl+Z")), &QAction::triggered, this,
            [this] { mnu_Edicion_Undo_Click(); });
    connect(nueva(mnuEdicion_, "mnu_Edicion_Redo", "Cannot redo", QKeySequence("Ctrl+Y")), &QAction::triggered, this,
            [this] { mnu_Edicion_Redo_Click(); });
    mnuEdicion_->addSeparator();
    connect(nueva(mnuEdicion_, "mnu_Edicion_Cut", "Cu&t", QKeySequence("Ctrl+X")), &QAction::triggered, this,
            [this] { mnu_Edicion_Cut_Click(); });
    connect(nueva(mnuEdicion_, "mnu_Edicion_Copy", "&Copy", QKeySequence("Ctrl+C")), &QAction::triggered, this,
            [this] { mnu_Edicion_Copy_Click(); });
    connect(nueva(mnuEdicion_, "mnu_Edicion_Paste", "&Paste", QKeySequence("Ctrl+V")), &QAction::triggered, this,
            [this] { mnu_Edicion_Paste_Click(); });
    connect(nueva(mnuEdicion_, "mnu_Edicion_Del", "&Delete", QKeySequence(Qt::Key_Delete)), &QAction::triggered,
            this, [this] { mnu_Edicion_Del_Click(); });
    mnuEdicion_->addSeparator();
    const std::array<const char*, 4> mover = {"Move to the &beginning", "Move to the &end", "Move &up", "Move do&wn"};
    const std::array<QKeySequence, 4> teclasMover = {QKeySequence(), QKeySequence(), QKeySequence(Qt::Key_F2),
                                                     QKeySequence(Qt::Key_F3)};
    for (int i = 0; i < 4; ++i) {
        QAction* a = nueva(mnuEdicion_, "mnu_Edicion_Mover" + std::to_string(i), mover[static_cast<size_t>(i)],
                           teclasMover[static_cast<size_t>(i)]);
        connect(a, &QAction::triggered, this, [this, i] { mnu_Edicion_Mover_Click(i); });
    }
    mnuEdicion_->addSeparator();
    connect(nueva(mnuEdicion_, "mnu_Edicion_REGEN1", "R&e-create this problem", QKeySequence("Ctrl+E")),
            &QAction::triggered, this, [this] { mnu_Edicion_REGEN1_Click(); });
    connect(nueva(mnuEdicion_, "mnu_Edicion_INS", "In&sert another similar problem", QKeySequence("Ctrl+I")),
            &QAction::triggered, this, [this] { mnu_Edicion_INS_Click(); });

    mnuColec_ = mb->addMenu("&Worksheet");
    connect(nueva(mnuColec_, "mnu_COLEC_RECREAR", "Re-create worksheet"), &QAction::triggered, this,
            [this] { mnu_File_Repetir_Click(); });
    mnuColec_->addSeparator();
    const std::array<const char*, 4> resp = {"No answers", "Answers after each problem", "Answers together at the end",
                                             "Answers on a separate page"};
    const std::array<const char*, 4> nombresResp = {"mnu_COLEC_SinSol", "mnu_COLEC_SolDespPro",
                                                    "mnu_COLEC_SolJuntasFinal", "mnu_COLEC_SolPagAparte"};
    for (int m = 0; m < 4; ++m) {
        QAction* a = nueva(mnuColec_, nombresResp[static_cast<size_t>(m)], resp[static_cast<size_t>(m)]);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, m] {
            ActualizaMenusCheckeados();  // the check follows the worksheet, not the click
            Respuestas(m);
        });
    }
    mnuColec_->addSeparator();
    connect(nueva(mnuColec_, "mnu_COLEC_Prop", "Properties of the worksheet..."), &QAction::triggered, this,
            [this] { mnu_COLEC_Prop_Click(); });

    mnuVer_ = mb->addMenu("&View");
    mnuZoom_ = mnuVer_->addMenu("&Zoom");
    const std::array<std::pair<const char*, double>, 5> zooms = {
        {{"50 %", 0.5}, {"75 %", 0.75}, {"100 %", 1.0}, {"150 %", 1.5}, {"200 %", 2.0}}};
    QAction* ancho = nueva(mnuZoom_, "mnu_zoomANCHO", "Fit to page width");
    ancho->setCheckable(true);
    connect(ancho, &QAction::triggered, this, [this] { mnu_zoomANCHO_Click(); });
    for (const auto& [texto, z] : zooms) {
        const std::string nombre = "mnu_zoom" + std::to_string(static_cast<int>(std::lround(z * 100)));
        QAction* a = nueva(mnuZoom_, nombre, texto);
        a->setCheckable(true);
        const double zz = z;
        connect(a, &QAction::triggered, this, [this, zz] { mnu_zoom_Click(zz); });
    }
    mnuVer_->addSeparator();
    QAction* bot = nueva(mnuVer_, "mnu_Ver_BotEdic", "Editing buttons");
    bot->setCheckable(true);
    connect(bot, &QAction::triggered, this, [this, bot] {
        bot->setChecked(!bot->isChecked());  // the command inverts the check itself
        mnu_Ver_BotEdic_Click();
    });
    QAction* ini = nueva(mnuVer_, "mnu_Ver_WIN_INI", "Start-up Options window");
    ini->setCheckable(true);
    connect(ini, &QAction::triggered, this, [this, ini] {
        ini->setChecked(!ini->isChecked());
        mnu_Ver_WIN_INI_Click();
    });

    mnuHelp_ = mb->addMenu("&Help");
    connect(nueva(mnuHelp_, "mnu_Help_Manual", "User's Manual (PDF document)..."), &QAction::triggered, this,
            [this] { mnu_Help_Manual_Click(); });
    mnuHelp_->addSeparator();
    connect(nueva(mnuHelp_, "mnu_Ayuda_WEB", ToQString(CaptionPaginaInicio())), &QAction::triggered, this,
            [this] { AbrePaginaWeb(this, kPaginaInicio); });
    connect(nueva(mnuHelp_, "mnu_Ayuda_DONA", "Make a donation..."), &QAction::triggered, this,
            [this] { AbrePaginaWeb(this, kPaginaDonacion); });
    connect(nueva(mnuHelp_, "mnu_Help_About", "&About..."), &QAction::triggered, this,
            [this] { mnu_Help_About_Click(); });
    mnuHelp_->addSeparator();
    nueva(mnuHelp_, "mnu_Help_MoreProd", "More QuenSoftware products:");
    const std::array<const char*, 4> otros = {"mnu_Help_More_YELD", "mnu_Help_More_TRIV", "mnu_Help_More_FARK",
                                              "mnu_Help_More_GLOP"};
    for (size_t i = 0; i < otros.size(); ++i) {
        const ProductoHermano& p = kProductosHermanos[i];
        const std::string pagina = p.pagina;
        connect(nueva(mnuHelp_, otros[i], ToQString(CaptionProducto(p))), &QAction::triggered, this,
                [this, pagina] { AbrePaginaWeb(this, pagina); });
    }

    mnuProg_ = mb->addMenu("&Developer");
    const std::array<std::pair<const char*, const char*>, 4> prog = {{
        {"mnu_PROGRAMADOR_LISTAASIG", "Lista Asignaturas"},
        {"mnu_PROGRAMADOR_LISTAT_S_SIM", "Lista Temas y subtemas (SIN #ID)"},
        {"mnu_PROGRAMADOR_LISTATEMASUB", "Lista Temas y subtemas"},
        {"mnu_PROGRAMADOR_VERIDPROD", "Ver IDPROD APP etc"},
    }};
    for (int i = 0; i < 4; ++i) {
        QAction* a = nueva(mnuProg_, prog[static_cast<size_t>(i)].first, prog[static_cast<size_t>(i)].second);
        connect(a, &QAction::triggered, this, [this, i] { ListadoProgramador(this, i); });
    }

    // The pop-up of the page (never in the menu bar).
    cmnuEdicion_ = new QMenu("CEdit", this);
    connect(cmnuEdicion_, &QMenu::aboutToShow, this, [this] { mnu_Edicion_Click(); });
    auto gemelo = [this](const std::string& nombre, const QString& texto, std::function<void()> f) {
        QAction* a = nueva(cmnuEdicion_, nombre, texto);
        connect(a, &QAction::triggered, this, [f] { f(); });
    };
    gemelo("cmnu_Edicion_Undo", "Cannot undo", [this] { mnu_Edicion_Undo_Click(); });
    gemelo("cmnu_Edicion_Redo", "Cannot redo", [this] { mnu_Edicion_Redo_Click(); });
    cmnuEdicion_->addSeparator();
    gemelo("cmnu_Edicion_Cut", "Cu&t", [this] { mnu_Edicion_Cut_Click(); });
    gemelo("cmnu_Edicion_Copy", "&Copy", [this] { mnu_Edicion_Copy_Click(); });
    gemelo("cmnu_Edicion_Paste", "&Paste", [this] { mnu_Edicion_Paste_Click(); });
    gemelo("cmnu_Edicion_Del", "&Delete", [this] { mnu_Edicion_Del_Click(); });
    cmnuEdicion_->addSeparator();
    for (int i = 0; i < 4; ++i)
        gemelo("cmnu_Edicion_Mover" + std::to_string(i), mover[static_cast<size_t>(i)],
               [this, i] { mnu_Edicion_Mover_Click(i); });
    cmnuEdicion_->addSeparator();
    gemelo("cmnu_Edicion_REGEN1", "R&e-create this problem", [this] { mnu_Edicion_REGEN1_Click(); });
    gemelo("cmnu_Edicion_INS", "In&sert another similar problem", [this] { mnu_Edicion_INS_Click(); });
    cmnuEdicion_->addSeparator();
    gemelo("cmnu_Edicion_COLEC_Prop", "Properties of the collection...", [this] { mnu_COLEC_Prop_Click(); });
}

void FormMain::construyeVentana() {
    area_ = new QWidget(this);
    area_->setAutoFillBackground(true);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    area_->setPalette(pal);
    setCentralWidget(area_);

    sombra_ = new QWidget(area_);
    sombra_->setAutoFillBackground(true);
    QPalette ps = sombra_->palette();
    ps.setColor(QPalette::Window, kColorSombra);
    sombra_->setPalette(ps);
    lienzo_ = new LienzoPagina(this, area_);

    tbToolbar1_ = new QWidget(area_);
    tbToolbar1_->setAutoFillBackground(true);
    QPalette pt = tbToolbar1_->palette();
    pt.setColor(QPalette::Window, kColorBarra);
    tbToolbar1_->setPalette(pt);
    auto* linea = new QWidget(tbToolbar1_);
    linea->setObjectName("Line1");
    linea->setStyleSheet("background: rgb(160,160,160);");
    linea->setGeometry(0, 54, 4000, 1);
    for (int k = 0; k < 12; ++k) botones_[static_cast<size_t>(k)] = new BotonBarra(this, k, tbToolbar1_);

    picture2_ = new QWidget(area_);
    picture2_->setAutoFillBackground(true);
    QPalette p2 = picture2_->palette();
    p2.setColor(QPalette::Window, QColor(236, 236, 236));
    picture2_->setPalette(p2);
    imgLPage_ = new BotonPagina(false, 5, 2, [this] { ImgLPage_Click(); }, picture2_);
    imgRPage_ = new BotonPagina(true, 120, 2, [this] { ImgRPage_Click(); }, picture2_);
    lbPage_ = new QLabel(picture2_);
    lbPage_->setGeometry(28, 2, 88, 20);
    lbPage_->setAlignment(Qt::AlignCenter);
    hScroll_ = new QScrollBar(Qt::Horizontal, picture2_);
    hScroll_->setFocusPolicy(Qt::NoFocus);
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int qv) {
        if (moviendoBarras_) return;
        HScroll1.value = HScroll1.min > HScroll1.max ? HScroll1.min - qv : HScroll1.min + qv;
        PonPagina(HScroll1.value, lienzo_->y());
    });

    picture3_ = new QWidget(area_);
    picture3_->setAutoFillBackground(true);
    picture3_->setPalette(p2);
    vScroll_ = new QScrollBar(Qt::Vertical, picture3_);
    vScroll_->setFocusPolicy(Qt::NoFocus);
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int qv) {
        if (moviendoBarras_) return;
        VScroll1.value = VScroll1.min > VScroll1.max ? VScroll1.min - qv : VScroll1.min + qv;
        PonPagina(lienzo_->x(), VScroll1.value);
    });

    timer5_ = new QTimer(this);
    timer5_->setInterval(300);
    connect(timer5_, &QTimer::timeout, this, [this] { Timer5_Timer(); });
    timer5_->start();
    timer6_ = new QTimer(this);
    timer6_->setInterval(300);
    timer6_->setSingleShot(true);
    connect(timer6_, &QTimer::timeout, this, [this] { Timer6_Timer(); });
    // One more layout once the window has settled on the screen.
    QTimer::singleShot(2000, this, [this] { Form_Resize(); });

    setMinimumSize(480, 360);
}

QWidget* FormMain::lienzo() const { return lienzo_; }
QWidget* FormMain::botonBarra(int k) const { return botones_[static_cast<size_t>(k)]; }
QRect FormMain::rectPagina() const { return lienzo_->geometry(); }
QImage FormMain::imagenPagina() const { return lienzo_->Compuesta(); }

// ---------------------------------------------------------------------------------------
// Life of the window

void FormMain::Form_Load() {
    setEnabled(false);
    auto& aj = *srv.ajustes;
    if (aj.get(kNombreAplicacion, "INI_WIN", "SHOW", "1") == "0") {
        InicioHecho = true;
        accion("mnu_Ver_WIN_INI")->setChecked(false);
    } else {
        accion("mnu_Ver_WIN_INI")->setChecked(true);
    }
    if (std::string(EDICION) == "TEQA") {
        accion("mnu_Ayuda_WEB")->setVisible(false);
        accion("mnu_Ayuda_DONA")->setVisible(false);
    }
    accion("mnu_File_Repetir")->setVisible(false);
    for (const char* n : {"mnu_PROGRAMADOR_LISTATEMASUB", "mnu_PROGRAMADOR_LISTAASIG", "mnu_PROGRAMADOR_VERIDPROD",
                          "mnu_PROGRAMADOR_LISTAT_S_SIM"})
        accion(n)->setVisible(false);
    mnuProg_->menuAction()->setVisible(false);

    doc.NumBloques = 0;
    doc.Coleccion.NumProblemas = 0;
    doc.Zoom = 1.0;
    AnchoPaginaPendiente = true;
    CambiaPantalla();

    BotonVisible.fill(true);
    BotonActivo.fill(true);
    for (int k = 2; k <= 7; ++k) BotonActivo[static_cast<size_t>(k)] = false;

    accion("mnu_Ver_BotEdic")->setChecked(aj.get(kNombreAplicacion, "Ver", "EdicBotones", "N") == "N");
    mnu_Ver_BotEdic_Click();

    Caption(doc.TituloApp);
    tbToolbar1_->setGeometry(0, 0, 4000, 55);
    mnuEdicion_->menuAction()->setVisible(false);
    mnuColec_->menuAction()->setVisible(false);

    if (srv.eventos) {
        srv.eventos->runPending();
        srv.eventos->runPending();
    }

    const auto impresoras = srv.impresoras ? srv.impresoras->deviceNames() : std::vector<std::string>{};
    engine::Motor().NumImpresoras = static_cast<int>(impresoras.size());
    if (!impresoras.empty()) {
        botones_[9]->setToolTip(ToQString("Print (" + srv.impresoras->current() + ")"));
    } else {
        BotonActivo[9] = false;
    }
    lbPage_->setText("Pag. 1/1");
    doc.NombreArchivo.clear();

    Reciente = ListaReciente{};
    for (int i = 1; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        Reciente.Titulo[static_cast<size_t>(i)] = aj.get(kNombreAplicacion, "Reciente", n + "Titulo", "");
        Reciente.Archivo[static_cast<size_t>(i)] = aj.get(kNombreAplicacion, "Reciente", n + "Archivo", "");
        if (!Reciente.Archivo[static_cast<size_t>(i)].empty()) {
            Reciente.Visible[static_cast<size_t>(i)] = true;
            Reciente.SeparadorVisible = true;
        }
    }
    ActualizaMenuReciente();
    UltimaCarpeta = aj.get(kNombreAplicacion, "LastPath", "Path", "");

    ArchivosPendientes.clear();
    if (!Estado().LineaComandos.empty()) ArchivosPendientes = ProcesaCommand(Estado().LineaComandos);
    if (srv.eventos) srv.eventos->runPending();
    setEnabled(true);
    Enganchado = true;

    accion("mnu_Edicion_Paste")->setEnabled(false);
    if (srv.portapapeles && EmpiezaConPrefijo(srv.portapapeles->text())) {
        accion("mnu_Edicion_Paste")->setEnabled(true);
        BotonActivo[8] = true;
    }
    doc.NoColeccion();
    VScroll1.visible = false;
    Form_Resize();
}

void FormMain::Form_Activate() {
    if (AnchoPaginaPendiente) mnu_zoomANCHO_Click();
    CierraSplash();
    Enganchado = true;
    OpenDRAGDROPFiles_Command();
    if (Estado().LineaComandos.empty() && !InicioHecho) timer6_->start();
}

void FormMain::Form_Deactivate() { Enganchado = false; }

void FormMain::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        activada_ = true;
        Form_Activate();
    } else {
        Form_Deactivate();
    }
}

void FormMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Without a window manager the window may never be activated: the first showing
    // then does what the first activation does.
    QTimer::singleShot(200, this, [this] {
        if (!activada_ && isVisible()) {
            activada_ = true;
            Form_Activate();
        }
    });
}

bool FormMain::PreguntaGuardar() {
    if (!doc.Modificado) return true;
    const auto r = srv.mensajes->show(kPreguntaGuardar + doc.NombreArchivo + "?", "", platform::Icon::Question,
                                      platform::Buttons::YesNoCancel);
    if (r == platform::Answer::Cancel) return false;
    if (r == platform::Answer::Yes) {
        mnu_File_Save_Click();
        if (doc.Modificado) return false;
    }
    return true;
}

void FormMain::OpenDRAGDROPFiles_Command() {
    if (ArchivosPendientes.empty()) return;
    if (doc.Ocupado) {
        ArchivosPendientes.clear();
        return;
    }
    if (!PreguntaGuardar()) {
        ArchivosPendientes.clear();
        return;
    }
    std::vector<std::string> lista;
    lista.swap(ArchivosPendientes);
    std::string primero = lista[0];
    if (primero.find('~') != std::string::npos) {
        std::string largo = document::HallaNombreLargo(primero);
        if (!largo.empty()) primero = largo;
    }
    doc.OpenFile(primero);
    for (size_t i = 1; i < lista.size(); ++i) AbreArchivoOtroProceso(lista[i]);
}

void FormMain::AbreArchivoOtroProceso(const std::string& ruta) {
    if (srv.abrirEnOtroProceso) srv.abrirEnOtroProceso(ruta);
}

bool FormMain::Form_QueryUnload() {
    if (!PreguntaGuardar()) return false;
    if (!doc.Ocupado) return true;
    const auto r = srv.mensajes->show(TextoOcupado(), "", platform::Icon::Exclamation, platform::Buttons::YesNo, true);
    if (r != platform::Answer::Yes) return false;
    if (terminarProceso) terminarProceso();
    return false;
}

void FormMain::Form_Unload() {
    auto& aj = *srv.ajustes;
    aj.set(kNombreAplicacion, "Ver", "EdicBotones", accion("mnu_Ver_BotEdic")->isChecked() ? "S" : "N");
    for (int i = 1; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        aj.set(kNombreAplicacion, "Reciente", n + "Titulo", Reciente.Titulo[static_cast<size_t>(i)]);
        aj.set(kNombreAplicacion, "Reciente", n + "Archivo", Reciente.Archivo[static_cast<size_t>(i)]);
    }
    aj.set(kNombreAplicacion, "LastPath", "Path", UltimaCarpeta);
    aj.set(kNombreAplicacion, "SYSEDU", "cmbtext", Estado().Idioma.TextoCombo);
}

void FormMain::closeEvent(QCloseEvent* e) {
    if (!Form_QueryUnload()) {
        e->ignore();
        return;
    }
    Form_Unload();
    timer5_->stop();
    timer6_->stop();
    e->accept();
}

// ---------------------------------------------------------------------------------------
// The worksheet's view

// While a worksheet is being composed the toolbar, the File and Help menus and the page
// buttons are off and the page's shadow is white; afterwards all comes back.
void FormMain::ControlesDeTrabajo(bool activos) {
    QPalette ps = sombra_->palette();
    ps.setColor(QPalette::Window, activos ? kColorSombra : QColor(Qt::white));
    sombra_->setPalette(ps);
    tbToolbar1_->setEnabled(activos);
    mnuFile_->setEnabled(activos);
    mnuHelp_->setEnabled(activos);
    imgLPage_->setEnabled(activos);
    imgRPage_->setEnabled(activos);
}

void FormMain::EmpiezaTrabajo() {
    Puntero(true);
    lienzo_->hide();
    ControlesDeTrabajo(false);
}

void FormMain::FinTrabajo() {
    ControlesDeTrabajo(true);
    lienzo_->show();
    lienzo_->update();
    if (doc.Coleccion.NumProblemas > 0) {
        mnuEdicion_->menuAction()->setVisible(true);
        mnuColec_->menuAction()->setVisible(true);
    }
    Puntero(false);
}

void FormMain::Puntero(bool relojDeArena) {
    if (relojDeArena) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void FormMain::EtiquetaPagina(const std::string& texto) { lbPage_->setText(ToQString(texto)); }

void FormMain::Caption(const std::string& texto) { setWindowTitle(ToQString(texto)); }

void FormMain::EstadoDeshacer(const std::string& deshacer, bool hayDeshacer, const std::string& rehacer,
                              bool hayRehacer) {
    for (const char* n : {"mnu_Edicion_Undo", "cmnu_Edicion_Undo"}) {
        accion(n)->setText(ToQString(deshacer));
        accion(n)->setEnabled(hayDeshacer);
    }
    for (const char* n : {"mnu_Edicion_Redo", "cmnu_Edicion_Redo"}) {
        accion(n)->setText(ToQString(rehacer));
        accion(n)->setEnabled(hayRehacer);
    }
    BotonActivo[4] = hayDeshacer;
    BotonActivo[5] = hayRehacer;
    // The two buttons say what they would undo or redo, or that they cannot.
    botones_[4]->setToolTip(ToQString(deshacer));
    botones_[5]->setToolTip(ToQString(rehacer));
    ActualizarBotones();
}

void FormMain::Mensaje(const std::string& texto, const std::string& titulo, document::Icono icono) {
    if (srv.mensajes) srv.mensajes->show(texto, titulo, IconoDe(icono), platform::Buttons::Ok);
}

void FormMain::NoColeccion() {
    Puntero(false);
    ControlesDeTrabajo(true);
    lienzo_->show();
    mnuEdicion_->menuAction()->setVisible(false);
    mnuColec_->menuAction()->setVisible(false);
    for (const char* n : {"mnu_File_Print", "mnu_File_Repetir", "mnu_File_Save", "mnu_File_SaveAs"})
        accion(n)->setEnabled(false);
    for (int k : {2, 3, 9, 6, 7, 8}) BotonActivo[static_cast<size_t>(k)] = false;
    for (int k = 4; k <= 8; ++k) BotonVisible[static_cast<size_t>(k)] = false;
    engine::Motor().NumMarcas = 0;
    if (pantalla_) pantalla_->clear();
    lienzo_->update();
    ActualizarBotones();
}

void FormMain::HayColeccion() {
    Puntero(false);
    tbToolbar1_->setEnabled(true);
    mnuFile_->setEnabled(true);
    mnuHelp_->setEnabled(true);
    imgLPage_->setEnabled(true);
    imgRPage_->setEnabled(true);
    mnuEdicion_->menuAction()->setVisible(true);
    mnuColec_->menuAction()->setVisible(true);
    for (const char* n : {"mnu_File_Print", "mnu_File_Repetir", "mnu_File_Save", "mnu_File_SaveAs"})
        accion(n)->setEnabled(true);
    for (int k : {2, 3, 9}) BotonActivo[static_cast<size_t>(k)] = true;
    BotonActivo[6] = BotonActivo[7] = false;
    if (srv.portapapeles && EmpiezaConPrefijo(srv.portapapeles->text())) {
        BotonActivo[8] = true;
        accion("mnu_Edicion_Paste")->setEnabled(true);
    }
    const bool edic = accion("mnu_Ver_BotEdic")->isChecked();
    for (int k = 4; k <= 8; ++k) BotonVisible[static_cast<size_t>(k)] = edic;
    ActualizarBotones();
}

void FormMain::ActualizaMenusCheckeados() {
    const std::array<const char*, 4> n = {"mnu_COLEC_SinSol", "mnu_COLEC_SolDespPro", "mnu_COLEC_SolJuntasFinal",
                                          "mnu_COLEC_SolPagAparte"};
    for (int m = 0; m < 4; ++m) accion(n[static_cast<size_t>(m)])->setChecked(doc.Coleccion.PosSol == m);
}

void FormMain::ActualizarBotones() {
    int x = 0;
    for (int k = 0; k < 12; ++k) {
        BotonBarra* b = botones_[static_cast<size_t>(k)];
        if (BotonVisible[static_cast<size_t>(k)]) {
            b->setGeometry(x + 20, 0, 60, 53);
            b->setEnabled(BotonActivo[static_cast<size_t>(k)]);
            x += 60;
        }
        b->setVisible(BotonVisible[static_cast<size_t>(k)]);
        b->update();
    }
}

void FormMain::ActualizaMenuReciente() {
    for (int i = 1; i <= 9; ++i) {
        QAction* a = accion("mnu_File_Reciente" + std::to_string(i));
        a->setText(ToQString(Reciente.Titulo[static_cast<size_t>(i)]));
        a->setVisible(Reciente.Visible[static_cast<size_t>(i)]);
    }
    zep04_->setVisible(Reciente.SeparadorVisible);
}

void FormMain::ArchivoReciente(const std::string& ruta) {
    Reciente.Actualiza(ruta);
    ActualizaMenuReciente();
}

void FormMain::PaginaArriba() {
    VScroll1.value = VScroll1.min;
    AplicaBarras();
    if (VScroll1.visible) PonPagina(lienzo_->x(), VScroll1.value);
}

void FormMain::GuardarComo() { mnu_File_SaveAs_Click(); }

// ---------------------------------------------------------------------------------------
// Page view

void FormMain::CambiaPantalla() {
    const QSize tam = platform::qt::PageSizeForZoom(doc.Zoom);
    if (!pantalla_ || pantalla_->image().size() != tam) {
        auto nueva = std::make_unique<platform::qt::ScreenSurface>(tam);
        if (engine::Motor().PaginaPantalla == pantalla_.get()) engine::Motor().PaginaPantalla = nueva.get();
        pantalla_ = std::move(nueva);
    }
    doc.Pantalla = pantalla_.get();
    engine::Motor().PantallaTwipsPorPixelX = platform::qt::kTwipsPorPixelPantalla;
    engine::Motor().PantallaTwipsPorPixelY = platform::qt::kTwipsPorPixelPantalla;
}

void FormMain::PonPagina(double izq, double arriba) {
    const QSize tam = platform::qt::PageSizeForZoom(doc.Zoom);
    lienzo_->setGeometry(static_cast<int>(std::lround(izq)), static_cast<int>(std::lround(arriba)), tam.width(),
                         tam.height());
    sombra_->setGeometry(lienzo_->x() + 2, lienzo_->y() + 2, tam.width(), tam.height());
}

void FormMain::AplicaBarras() {
    moviendoBarras_ = true;
    auto pon = [](QScrollBar* q, const Barra& b) {
        q->setRange(0, std::abs(b.min - b.max));
        q->setSingleStep(b.small);
        q->setPageStep(b.large);
        q->setValue(std::abs(b.min - b.value));
        q->setVisible(b.visible);
    };
    pon(hScroll_, HScroll1);
    pon(vScroll_, VScroll1);
    moviendoBarras_ = false;
}

void FormMain::Form_Resize() {
    if (isVisible() && !isMaximized() && (x() < 0 || y() < 0)) move(std::max(0, x()), std::max(0, y()));
    const int w = area_->width(), h = area_->height();
    tbToolbar1_->setGeometry(0, 0, w, 55);
    picture2_->setGeometry(0, h - 25, w, 25);
    picture3_->setGeometry(w - 20, 55, 20, std::max(0, h - 55 - 25));
    vScroll_->setGeometry(1, 0, 18, picture3_->height());

    EntradaDisposicion e;
    e.anchoVentana = w;
    e.altoInterior = h;
    e.toolbarTop = 0;
    e.toolbarAlto = 55;
    e.picture2Top = h - 25;
    e.picture3Ancho = 20;
    e.zoom = doc.Zoom;
    const Disposicion d = CalculaDisposicion(e, HScroll1, VScroll1);
    HScroll1 = d.h;
    VScroll1 = d.v;
    if (HScroll1.visible) hScroll_->setGeometry(144, 2, std::max(20, static_cast<int>(d.hAncho)), 20);
    AplicaBarras();
    PonPagina(d.paginaIzq, d.paginaArriba);
    tbToolbar1_->raise();
    picture2_->raise();
    picture3_->raise();
    lienzo_->update();
}

void FormMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void FormMain::MuestraPagina() {
    PaginaArriba();
    QPalette ps = sombra_->palette();
    ps.setColor(QPalette::Window, Qt::white);
    sombra_->setPalette(ps);
    lienzo_->hide();
    doc.MostrarPagina();
    ps.setColor(QPalette::Window, kColorSombra);
    sombra_->setPalette(ps);
    lienzo_->show();
    lienzo_->update();
    AsignaCutCopy(false);
}

void FormMain::ImgLPage_Click() {
    if (!doc.Ocupado && doc.NPaginas != 0 && doc.PaginaActual > 1) {
        --doc.PaginaActual;
        MuestraPagina();
    } else {
        QApplication::beep();
    }
}

void FormMain::ImgRPage_Click() {
    if (doc.PaginaActual < doc.NPaginas && !doc.Ocupado && doc.NPaginas != 0) {
        ++doc.PaginaActual;
        MuestraPagina();
    } else {
        QApplication::beep();
    }
}

void FormMain::mnu_zoom_Click(double zoom) {
    if (doc.Ocupado) return;
    accion("mnu_zoomANCHO")->setChecked(false);
    for (int z : {50, 75, 100, 150, 200})
        accion("mnu_zoom" + std::to_string(z))->setChecked(std::lround(zoom * 100) == z);
    doc.Zoom = zoom;
    CambiaPantalla();
    Form_Resize();
    doc.MostrarPagina();
    lienzo_->update();
    AsignaCutCopy(false);
}

void FormMain::mnu_zoomANCHO_Click() {
    if (doc.Ocupado) return;
    for (int z : {50, 75, 100, 150, 200}) accion("mnu_zoom" + std::to_string(z))->setChecked(false);
    accion("mnu_zoomANCHO")->setChecked(true);
    AnchoPaginaPendiente = false;
    doc.Zoom = ZoomAncho(area_->width(), 20);
    CambiaPantalla();
    Form_Resize();
    doc.MostrarPagina();
    lienzo_->update();
    AsignaCutCopy(false);
}

bool FormMain::Form_KeyDown(int tecla, Qt::KeyboardModifiers mods) {
    if (tecla == Qt::Key_Space && mods == Qt::ShiftModifier) {
        for (const char* n : {"mnu_PROGRAMADOR_LISTATEMASUB", "mnu_PROGRAMADOR_LISTAASIG", "mnu_PROGRAMADOR_VERIDPROD",
                              "mnu_PROGRAMADOR_LISTAT_S_SIM"})
            accion(n)->setVisible(true);
        mnuProg_->menuAction()->setVisible(true);
        return false;
    }
    const bool nuestra = tecla == Qt::Key_Down || tecla == Qt::Key_Up || tecla == Qt::Key_Left ||
                         tecla == Qt::Key_Right || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown ||
                         tecla == Qt::Key_Home || tecla == Qt::Key_End;
    if (!nuestra) return false;
    if (doc.Ocupado) return true;
    switch (tecla) {
        case Qt::Key_Down:
        case Qt::Key_Up: {
            const Accion a = FlechaVertical(VScroll1, tecla == Qt::Key_Down);
            if (a == Accion::PaginaSiguiente) ImgRPage_Click();
            else if (a == Accion::PaginaAnterior) ImgLPage_Click();
            else {
                AplicaBarras();
                PonPagina(lienzo_->x(), VScroll1.value);
            }
            break;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (HScroll1.visible) {
                FlechaHorizontal(HScroll1, tecla == Qt::Key_Right);
                AplicaBarras();
                PonPagina(HScroll1.value, lienzo_->y());
            }
            break;
        case Qt::Key_PageUp: ImgLPage_Click(); break;
        case Qt::Key_PageDown: ImgRPage_Click(); break;
        case Qt::Key_Home:
            if (doc.NPaginas == 0) {
                QApplication::beep();
                break;
            }
            doc.PaginaActual = 2;
            ImgLPage_Click();
            break;
        case Qt::Key_End:
            if (doc.NPaginas == 0) {
                QApplication::beep();
                break;
            }
            doc.PaginaActual = static_cast<std::int16_t>(doc.NPaginas - 1);
            ImgRPage_Click();
            break;
        default: break;
    }
    return true;
}

void FormMain::MouseWheel(int keys, int rotation, int x, int y) {
    (void)keys;
    (void)x;
    (void)y;
    if (!VScroll1.visible) return;
    Rueda(VScroll1, rotation);
    AplicaBarras();
    PonPagina(lienzo_->x(), VScroll1.value);
}

bool FormMain::eventFilter(QObject* obj, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || w->window() != this) return QMainWindow::eventFilter(obj, e);
    if (e->type() == QEvent::Wheel) {
        if (!Enganchado) return QMainWindow::eventFilter(obj, e);
        auto* we = static_cast<QWheelEvent*>(e);
        const int rot = we->angleDelta().y();
        if (rot == 0) return true;
        const QPoint g = we->globalPosition().toPoint();
        MouseWheel(static_cast<int>(we->buttons()), rot, g.x(), g.y());
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (Form_KeyDown(ke->key(), ke->modifiers())) return true;
    }
    return QMainWindow::eventFilter(obj, e);
}

// ---------------------------------------------------------------------------------------
// Selection on the page and dropped files

int FormMain::Seleccionadas(int* s) const {
    const auto& m = engine::Motor();
    const long n = std::min<long>(m.NumMarcas, engine::MaxMarcas);
    int cuenta = 0;
    for (long k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(k);
        if (!m.MarcaSeleccionada[i]) continue;
        ++cuenta;
        if (s) {
            const long b = m.MarcaBloque[i];
            int p = 0;
            if (b >= 1 && b <= doc.NumBloques && b < static_cast<long>(doc.Bloques.size()))
                p = std::abs(doc.Bloques[static_cast<size_t>(b)].Problema);
            *s = p;
        }
    }
    return cuenta;
}

void FormMain::AsignaCutCopy(bool activo) {
    BotonActivo[6] = BotonActivo[7] = activo;
    ActualizarBotones();
    // The menu items' keys follow the selection without the menu being opened.
    mnu_Edicion_Click();
}

void FormMain::Deselecciona() {
    auto& m = engine::Motor();
    const long n = std::min<long>(m.NumMarcas, engine::MaxMarcas);
    for (long k = 0; k < n; ++k) m.MarcaSeleccionada[static_cast<size_t>(k)] = 0;
}

void FormMain::Picture1_MouseMove(double x, double y) {
    (void)y;
    if (engine::Motor().NumMarcas == 0 || doc.Coleccion.NumProblemas == 0) {
        TagLienzo = "Normal";
        lienzo_->unsetCursor();
        return;
    }
    if (EnZonaEdicion(x)) {
        if (TagLienzo == "Normal") {
            TagLienzo = "Edición";
            lienzo_->setCursor(Qt::PointingHandCursor);
        }
    } else if (TagLienzo != "Normal") {
        TagLienzo = "Normal";
        lienzo_->unsetCursor();
    }
}

void FormMain::Picture1_MouseDown(Qt::MouseButton boton, double x, double y) {
    (void)x;
    if (engine::Motor().NumMarcas == 0 || doc.Coleccion.NumProblemas == 0) return;
    if (boton == Qt::RightButton) {
        cmnuEdicion_->popup(QCursor::pos());
        return;
    }
    if (TagLienzo == "Normal") {
        Deselecciona();
        lienzo_->update();
        AsignaCutCopy(false);
        return;
    }
    const int k = MarcaEn(y);
    if (k < 0) return;
    auto& m = engine::Motor();
    const auto i = static_cast<size_t>(k);
    if (m.MarcaSeleccionada[i]) {
        m.MarcaSeleccionada[i] = 0;
        lienzo_->update();
        AsignaCutCopy(false);
    } else {
        Deselecciona();
        m.MarcaSeleccionada[i] = -1;
        lienzo_->update();
        AsignaCutCopy(true);
    }
}

bool FormMain::AceptaArrastre(const std::vector<std::string>& nombres) {
    return !nombres.empty() && EsArchivoCol(nombres.front());
}

void FormMain::Picture1_OLEDragDrop(const std::vector<std::string>& nombres) {
    if (nombres.empty()) return;
    ArchivosPendientes = ArchivosSoltados(nombres);
    OpenDRAGDROPFiles_Command();
}

void FormMain::PicToolB_Click(int k) {
    const std::string tag = kTags[static_cast<size_t>(k)];
    if (tag == "Nueva") mnu_File_New_Click();
    else if (tag == "Abrir") mnu_File_Open_Click();
    else if (tag == "Guardar") mnu_File_Save_Click();
    else if (tag == "Imprimir") mnu_File_Print_Click();
    else if (tag == "Deshacer") mnu_Edicion_Undo_Click();
    else if (tag == "Rehacer") mnu_Edicion_Redo_Click();
    else if (tag == "Cortar") mnu_Edicion_Cut_Click();
    else if (tag == "Copiar") mnu_Edicion_Copy_Click();
    else if (tag == "Pegar") mnu_Edicion_Paste_Click();
    else if (tag == "Regenerar") {
        if (Seleccionadas() == 1) mnu_Edicion_REGEN1_Click();
        else mnu_File_Repetir_Click();
    } else if (tag == "Zoom") mnuZoom_->popup(QCursor::pos());
    else if (tag == "Ayuda") mnuHelp_->popup(QCursor::pos());
}

// ---------------------------------------------------------------------------------------
// File menu

void FormMain::mnu_File_New_Click() {
    if (doc.Ocupado) return;
    InicioHecho = true;
    timer6_->stop();
    if (!PreguntaGuardar()) return;
    Puntero(true);
    doc.ColeccionAceptada = false;
    doc.Semillas.SemillaDelReloj();
    doc.SetUNDO("new Worksheet");
    Enganchado = false;
    // The hourglass lasts until the wizard is up and taking input.
    QTimer::singleShot(0, this, [this] { Puntero(false); });
    if (asistente) asistente();
    Enganchado = true;
    Puntero(false);
    if (!doc.ColeccionAceptada || doc.Coleccion.NumProblemas == 0) {
        doc.SetUNDO("");
        ActualizarBotones();
        return;
    }
    doc.Arbol_to_Var();
    doc.CrearColeccion(1);
    if (doc.Coleccion.NumProblemas == 0) return;
    HayColeccion();
    ActualizarBotones();
}

void FormMain::mnu_File_Open_Click() {
    if (doc.Ocupado) return;
    if (!PreguntaGuardar()) return;
    platform::FileDialogRequest r;
    r.title = "Open";
    r.mustExist = true;
    r.folder = UltimaCarpeta.empty() ? CarpetaPrograma() : UltimaCarpeta;
    r.filter = "Worksheet (*.col)|*.col|All files  (*.*)|*.*";
    auto elegido = srv.dialogos->open(r);
    if (!elegido) return;
    Puntero(true);
    UltimaCarpeta = CarpetaDe(*elegido);
    doc.OpenFile(*elegido);
    Puntero(false);
    doc.SetUNDO("");
    ActualizarBotones();
}

void FormMain::mnu_File_Reciente_Click(int index) {
    if (doc.Ocupado || index < 1 || index > 9) return;
    if (!PreguntaGuardar()) return;
    Puntero(true);
    const std::string ruta = Reciente.Archivo[static_cast<size_t>(index)];
    std::error_code ec;
    if (!ruta.empty() && std::filesystem::is_regular_file(ruta, ec)) {
        doc.OpenFile(ruta);
        Puntero(false);
    } else {
        Puntero(false);
        srv.mensajes->show("Error: File no exist.", "", platform::Icon::Exclamation, platform::Buttons::Ok);
    }
}

void FormMain::mnu_File_Save_Click() {
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0) return;
    if (doc.NombreArchivo.empty()) {
        mnu_File_SaveAs_Click();
        return;
    }
    Puntero(true);
    doc.SaveFile();
    QString t = windowTitle();
    if (t.endsWith('*')) setWindowTitle(t.left(t.size() - 1));
    Puntero(false);
}

void FormMain::mnu_File_SaveAs_Click() {
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0) return;
    platform::FileDialogRequest r;
    r.title = "Save Worksheet";
    r.confirmOverwrite = true;
    r.folder = UltimaCarpeta.empty() ? CarpetaPrograma() : UltimaCarpeta;
    r.filter = "Worksheet (*.col)|*.col|All files (*.*)|*.*";
    if (!doc.NombreArchivo.empty()) r.proposedName = Reciente.Archivo[1];
    auto elegido = srv.dialogos->save(r);
    if (!elegido) return;
    doc.NombreArchivo = *elegido;
    UltimaCarpeta = CarpetaDe(*elegido);
    Puntero(true);
    const bool ok = doc.SaveFile();
    Caption(doc.TituloApp + "  -  " + NombreSinCarpeta(doc.NombreArchivo));
    // A file that was not written is not offered among the recent ones.
    if (ok) ArchivoReciente(doc.NombreArchivo);
    Puntero(false);
}

void FormMain::mnu_File_Exit_Click() { close(); }

void FormMain::mnu_File_Repetir_Click() {
    if (doc.Coleccion.NumProblemas == 0 || doc.Ocupado) return;
    doc.SetUNDO("re-create Worksheet");
    doc.Semillas.SemillaDelReloj();
    const int dA = static_cast<int>(std::floor(static_cast<double>(doc.Semillas.Siguiente()) * 9000));
    const int dB = static_cast<int>(std::floor(static_cast<double>(doc.Semillas.Siguiente()) * 900));
    const int n = std::min(doc.Coleccion.NumProblemas, document::MaxProblemas);
    for (int i = 1; i <= n; ++i) {
        auto& p = doc.Problemas[static_cast<size_t>(i)];
        int a = p.SemillaA + dA;
        if (a >= 9000) a -= 9000;
        int b = p.SemillaB + dB;
        if (b >= 900) b -= 900;
        p.SemillaA = static_cast<std::int16_t>(a);
        p.SemillaB = static_cast<std::int16_t>(b);
    }
    doc.CrearColeccion(0);
    AsignaCutCopy(false);
}

void FormMain::mnu_File_Print_Click() {
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0) return;
    if (!srv.impresoras || srv.impresoras->deviceNames().empty()) return;
    if (imprimir) imprimir();
    if (srv.impresoras) botones_[9]->setToolTip(ToQString("Print (" + srv.impresoras->current() + ")"));
}

// ---------------------------------------------------------------------------------------
// Edit menu

void FormMain::mnu_Edicion_Click() {
    const int n = doc.Coleccion.NumProblemas;
    if (n == 0) return;
    int s = 0;
    const int cuenta = Seleccionadas(&s);
    const bool alguna = cuenta > 0;
    for (const char* c : {"mnu_Edicion_Cut", "mnu_Edicion_Copy", "mnu_Edicion_Del", "mnu_Edicion_Mover0",
                          "mnu_Edicion_Mover1", "mnu_Edicion_Mover2", "mnu_Edicion_Mover3", "mnu_Edicion_REGEN1",
                          "mnu_Edicion_INS"})
        accion(c)->setEnabled(alguna);
    if (cuenta == 1 && s == 1) {
        accion("mnu_Edicion_Mover0")->setEnabled(false);
        accion("mnu_Edicion_Mover2")->setEnabled(false);
    }
    if (cuenta == 1 && s == n) {
        accion("mnu_Edicion_Mover1")->setEnabled(false);
        accion("mnu_Edicion_Mover3")->setEnabled(false);
    }
    for (const char* c : {"Cut", "Copy", "Del", "INS", "REGEN1"})
        accion(std::string("cmnu_Edicion_") + c)->setEnabled(alguna);
    for (int i = 0; i < 4; ++i)
        accion("cmnu_Edicion_Mover" + std::to_string(i))
            ->setEnabled(accion("mnu_Edicion_Mover" + std::to_string(i))->isEnabled());
    for (const char* c : {"Undo", "Redo", "Paste"}) {
        QAction* twin = accion(std::string("mnu_Edicion_") + c);
        QAction* a = accion(std::string("cmnu_Edicion_") + c);
        a->setEnabled(twin->isEnabled());
        if (std::string(c) != "Paste") a->setText(twin->text());
    }
}

void FormMain::mnu_Edicion_Copy_Click() {
    int s = 0;
    if (doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0 || Seleccionadas(&s) != 1) return;
    if (s < 1 || s > doc.Coleccion.NumProblemas) return;
    srv.portapapeles->clear();
    srv.portapapeles->setText(TextoPortapapeles(doc.Problemas[static_cast<size_t>(s)]));
    accion("mnu_Edicion_Paste")->setEnabled(true);
    BotonActivo[8] = true;
    ActualizarBotones();
}

void FormMain::mnu_Edicion_Cut_Click() {
    mnu_Edicion_Copy_Click();
    mnu_Edicion_Del_Click();
}

void FormMain::mnu_Edicion_Del_Click() {
    int s = 0;
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0 || Seleccionadas(&s) != 1) return;
    int n = doc.Coleccion.NumProblemas;
    if (s < 1 || s > n) return;
    doc.SetUNDO("delete");
    for (int i = s; i < n; ++i) doc.Problemas[static_cast<size_t>(i)] = doc.Problemas[static_cast<size_t>(i + 1)];
    doc.Coleccion.NumProblemas = --n;
    if (n == 0) {
        doc.NoColeccion();
    } else {
        if (s > n) s = n;
        doc.ComponerColeccion(s);
    }
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_INS_Click() {
    int s = 0;
    const int n = doc.Coleccion.NumProblemas;
    if (doc.Ocupado || doc.NumBloques == 0 || n <= 0 || n >= document::MaxProblemas || Seleccionadas(&s) != 1)
        return;
    if (s < 1 || s > n) return;
    doc.SetUNDO("insert another similar problem");
    for (int j = n; j >= s; --j) doc.Problemas[static_cast<size_t>(j + 1)] = doc.Problemas[static_cast<size_t>(j)];
    doc.Coleccion.NumProblemas = n + 1;
    doc.Semillas.SemillaDelReloj();
    doc.NuevasSemillas(doc.Problemas[static_cast<size_t>(s)]);
    doc.RegenerarProblema(doc.Problemas[static_cast<size_t>(s)], s);
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_Mover_Click(int index) {
    int s = 0;
    const int n = doc.Coleccion.NumProblemas;
    if (doc.Ocupado || doc.NumBloques == 0 || n == 0 || Seleccionadas(&s) != 1) return;
    if (index < 0 || index > 3) return;
    const std::array<int, 4> destino = {1, n, s - 1, s + 1};
    const std::array<const char*, 4> desc = {"move to the beginning", "move to the end", "move up", "mover down"};
    const int t = destino[static_cast<size_t>(index)];
    doc.SetUNDO(desc[static_cast<size_t>(index)]);
    if (doc.MoverProblema(s, t)) doc.ComponerColeccion(t);
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_Paste_Click() {
    const int n = doc.Coleccion.NumProblemas;
    if (doc.Ocupado || doc.NumBloques == 0 || n == 0 || n + 1 > document::MaxProblemas) return;
    const std::string t = srv.portapapeles->text();
    if (t.empty()) return;
    if (!EmpiezaConPrefijo(t)) {
        accion("mnu_Edicion_Paste")->setEnabled(false);
        return;
    }
    // A text that is not one whole problem is refused: nothing changes.
    const auto p = LeeTextoPortapapeles(t);
    if (!p) return;
    int d = 1, s = 0;
    int scroll = VScroll1.value;
    const bool conSeleccion = Seleccionadas(&s) > 0;
    if (conSeleccion && s >= 1 && s <= n) d = s;
    doc.SetUNDO("paste");
    for (int j = n; j >= d; --j) doc.Problemas[static_cast<size_t>(j + 1)] = doc.Problemas[static_cast<size_t>(j)];
    doc.Coleccion.NumProblemas = n + 1;
    doc.Problemas[static_cast<size_t>(d)] = *p;
    AsignaCutCopy(false);
    doc.ComponerColeccion(d);
    if (conSeleccion && VScroll1.visible) {
        VScroll1.value = std::clamp(scroll, std::min(VScroll1.min, VScroll1.max), std::max(VScroll1.min, VScroll1.max));
        AplicaBarras();
        PonPagina(lienzo_->x(), VScroll1.value);
    }
}

void FormMain::mnu_Edicion_REGEN1_Click() {
    int s = 0;
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0 || Seleccionadas(&s) != 1) return;
    if (s < 1 || s > doc.Coleccion.NumProblemas) return;
    doc.SetUNDO("re-create problem");
    doc.Semillas.SemillaDelReloj();
    doc.NuevasSemillas(doc.Problemas[static_cast<size_t>(s)]);
    const int scroll = VScroll1.value;
    const int pagina = doc.PaginaActual;
    doc.RegenerarProblema(doc.Problemas[static_cast<size_t>(s)], s);
    if (VScroll1.visible && doc.PaginaActual == pagina) {
        VScroll1.value = std::clamp(scroll, std::min(VScroll1.min, VScroll1.max), std::max(VScroll1.min, VScroll1.max));
        AplicaBarras();
        PonPagina(lienzo_->x(), VScroll1.value);
    }
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_Undo_Click() {
    if (doc.Ocupado || !doc.HayUndo) return;
    doc.Deshacer();
    AsignaCutCopy(false);
}

void FormMain::mnu_Edicion_Redo_Click() {
    if (doc.Ocupado || !doc.HayRedo) return;
    doc.Rehacer();
    AsignaCutCopy(false);
}

void FormMain::Timer5_Timer() {
    if (!srv.portapapeles) return;
    QAction* paste = accion("mnu_Edicion_Paste");
    const bool e = paste->isEnabled();
    const bool hay = EmpiezaConPrefijo(srv.portapapeles->text());
    if (e && !hay) {
        paste->setEnabled(false);
        BotonActivo[8] = false;
        ActualizarBotones();
    } else if (!e && hay) {
        paste->setEnabled(true);
        BotonActivo[8] = true;
        ActualizarBotones();
    }
}

// ---------------------------------------------------------------------------------------
// View, Worksheet and Help menus

void FormMain::mnu_Ver_BotEdic_Click() {
    QAction* a = accion("mnu_Ver_BotEdic");
    a->setChecked(!a->isChecked());
    const bool ver = a->isChecked() && doc.Coleccion.NumProblemas != 0;
    for (int k = 4; k <= 8; ++k) BotonVisible[static_cast<size_t>(k)] = ver;
    ActualizarBotones();
}

void FormMain::mnu_Ver_WIN_INI_Click() {
    QAction* a = accion("mnu_Ver_WIN_INI");
    a->setChecked(!a->isChecked());
    srv.ajustes->set(kNombreAplicacion, "INI_WIN", "SHOW", a->isChecked() ? "1" : "0");
}

void FormMain::mnu_COLEC_Prop_Click() {
    if (doc.Ocupado || doc.NumBloques == 0 || doc.Coleccion.NumProblemas == 0) return;
    doc.ColeccionAceptada = false;
    doc.SetUNDO("change properties of the Worksheet");
    if (propiedades) propiedades();
    if (doc.ColeccionAceptada) {
        doc.ComponerColeccion(0);
        ActualizaMenusCheckeados();
    } else {
        doc.SetUNDO("");
    }
    AsignaCutCopy(false);
}

void FormMain::Respuestas(int modo) {
    static const std::array<const char*, 4> desc = {"no answers", "answers after each problem",
                                                    "answers together at the end", "answers in a separate page"};
    if (doc.Ocupado || modo < 0 || modo > 3 || doc.Coleccion.NumProblemas == 0) return;
    if (doc.Coleccion.PosSol == modo) return;
    doc.SetUNDO(desc[static_cast<size_t>(modo)]);
    doc.Coleccion.PosSol = modo;
    doc.ComponerColeccion(0);
    ActualizaMenusCheckeados();
    AsignaCutCopy(false);
}

void FormMain::mnu_Help_Manual_Click() { AbreManual(this); }

void FormMain::MarcaVentanaInicio(bool marcado) { accion("mnu_Ver_WIN_INI")->setChecked(marcado); }

void FormMain::AjustaVista() {
    CambiaPantalla();
    Form_Resize();
    lienzo_->update();
}

void FormMain::mnu_Help_About_Click() { MuestraAcercaDe(this); }

void FormMain::Timer6_Timer() {
    timer6_->stop();
    if (!Estado().LineaComandos.empty() || InicioHecho || doc.Ocupado) return;
    const std::string c = inicio ? inicio() : std::string();
    if (c.rfind("OPEN:", 0) == 0) {
        const std::string ruta = c.substr(5);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(ruta, ec)) return;
        doc.OpenFile(ruta);
        doc.SetUNDO("");
        ActualizarBotones();
    } else if (c == "OPEN?:") {
        mnu_File_Open_Click();
    } else if (c == "WIZARD:") {
        mnu_File_New_Click();
    }
}

}  // namespace app
