#include "app/form_main.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

#include "app/app_dialogs.h"
#include "app/form_main_widgets.h"
#include "app/splash_window.h"
#include "app/start_window.h"
#include "document/files.h"
#include "engine/motor.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_surface.h"

namespace app {

using platform::qt::FromQString;
using platform::qt::ToQString;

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
    // Every item runs its command through Orden.
    auto orden = [this](std::function<void()> f) { return [this, f = std::move(f)] { Orden(f); }; };
    mnuFile_ = mb->addMenu("&File");
    connect(nueva(mnuFile_, "mnu_File_New", "&New worksheet..."), &QAction::triggered, this,
            orden([this] { mnu_File_New_Click(); }));
    connect(nueva(mnuFile_, "mnu_File_Open", "&Open...", QKeySequence("Ctrl+O")), &QAction::triggered, this,
            orden([this] { mnu_File_Open_Click(); }));
    connect(nueva(mnuFile_, "mnu_File_Repetir", "&Re-create worksheet"), &QAction::triggered, this,
            orden([this] { mnu_File_Repetir_Click(); }));
    mnuFile_->addSeparator();
    connect(nueva(mnuFile_, "mnu_File_Save", "&Save", QKeySequence("Ctrl+S")), &QAction::triggered, this,
            orden([this] { mnu_File_Save_Click(); }));
    connect(nueva(mnuFile_, "mnu_File_SaveAs", "Save &as..."), &QAction::triggered, this,
            orden([this] { mnu_File_SaveAs_Click(); }));
    mnuFile_->addSeparator();
    connect(nueva(mnuFile_, "mnu_File_Print", "&Print...", QKeySequence("Ctrl+P")), &QAction::triggered, this,
            orden([this] { mnu_File_Print_Click(); }));
    zep04_ = mnuFile_->addSeparator();
    for (int i = 1; i <= 9; ++i) {
        QAction* a = nueva(mnuFile_, "mnu_File_Reciente" + std::to_string(i), QString());
        connect(a, &QAction::triggered, this, orden([this, i] { mnu_File_Reciente_Click(i); }));
    }
    mnuFile_->addSeparator();
    connect(nueva(mnuFile_, "mnu_File_Exit", "&Exit", QKeySequence("Ctrl+F4")), &QAction::triggered, this,
            orden([this] { mnu_File_Exit_Click(); }));

    mnuEdicion_ = mb->addMenu("&Edit");
    connect(mnuEdicion_, &QMenu::aboutToShow, this, [this] { mnu_Edicion_Click(); });
    connect(nueva(mnuEdicion_, "mnu_Edicion_Undo", "Cannot undo", QKeySequence("Ctrl+Z")), &QAction::triggered, this,
            orden([this] { mnu_Edicion_Undo_Click(); }));
    connect(nueva(mnuEdicion_, "mnu_Edicion_Redo", "Cannot redo", QKeySequence("Ctrl+Y")), &QAction::triggered, this,
            orden([this] { mnu_Edicion_Redo_Click(); }));
    mnuEdicion_->addSeparator();
    connect(nueva(mnuEdicion_, "mnu_Edicion_Cut", "Cu&t", QKeySequence("Ctrl+X")), &QAction::triggered, this,
            orden([this] { mnu_Edicion_Cut_Click(); }));
    connect(nueva(mnuEdicion_, "mnu_Edicion_Copy", "&Copy", QKeySequence("Ctrl+C")), &QAction::triggered, this,
            orden([this] { mnu_Edicion_Copy_Click(); }));
    connect(nueva(mnuEdicion_, "mnu_Edicion_Paste", "&Paste", QKeySequence("Ctrl+V")), &QAction::triggered, this,
            orden([this] { mnu_Edicion_Paste_Click(); }));
    connect(nueva(mnuEdicion_, "mnu_Edicion_Del", "&Delete", QKeySequence(Qt::Key_Delete)), &QAction::triggered,
            this, orden([this] { mnu_Edicion_Del_Click(); }));
    mnuEdicion_->addSeparator();
    const std::array<const char*, 4> mover = {"Move to the &beginning", "Move to the &end", "Move &up", "Move do&wn"};
    const std::array<QKeySequence, 4> teclasMover = {QKeySequence(), QKeySequence(), QKeySequence(Qt::Key_F2),
                                                     QKeySequence(Qt::Key_F3)};
    for (int i = 0; i < 4; ++i) {
        QAction* a = nueva(mnuEdicion_, "mnu_Edicion_Mover" + std::to_string(i), mover[static_cast<size_t>(i)],
                           teclasMover[static_cast<size_t>(i)]);
        connect(a, &QAction::triggered, this, orden([this, i] { mnu_Edicion_Mover_Click(i); }));
    }
    mnuEdicion_->addSeparator();
    connect(nueva(mnuEdicion_, "mnu_Edicion_REGEN1", "R&e-create this problem", QKeySequence("Ctrl+E")),
            &QAction::triggered, this, orden([this] { mnu_Edicion_REGEN1_Click(); }));
    connect(nueva(mnuEdicion_, "mnu_Edicion_INS", "In&sert another similar problem", QKeySequence("Ctrl+I")),
            &QAction::triggered, this, orden([this] { mnu_Edicion_INS_Click(); }));

    mnuColec_ = mb->addMenu("&Worksheet");
    connect(nueva(mnuColec_, "mnu_COLEC_RECREAR", "Re-create worksheet"), &QAction::triggered, this,
            orden([this] { mnu_File_Repetir_Click(); }));
    mnuColec_->addSeparator();
    const std::array<const char*, 4> resp = {"No answers", "Answers after each problem", "Answers together at the end",
                                             "Answers on a separate page"};
    const std::array<const char*, 4> nombresResp = {"mnu_COLEC_SinSol", "mnu_COLEC_SolDespPro",
                                                    "mnu_COLEC_SolJuntasFinal", "mnu_COLEC_SolPagAparte"};
    for (int m = 0; m < 4; ++m) {
        QAction* a = nueva(mnuColec_, nombresResp[static_cast<size_t>(m)], resp[static_cast<size_t>(m)]);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, orden([this, m] {
            ActualizaMenusCheckeados();  // the check follows the worksheet, not the click
            Respuestas(m);
        }));
    }
    mnuColec_->addSeparator();
    connect(nueva(mnuColec_, "mnu_COLEC_Prop", "Properties of the worksheet..."), &QAction::triggered, this,
            orden([this] { mnu_COLEC_Prop_Click(); }));

    mnuVer_ = mb->addMenu("&View");
    mnuZoom_ = mnuVer_->addMenu("&Zoom");
    const std::array<std::pair<const char*, double>, 5> zooms = {
        {{"50 %", 0.5}, {"75 %", 0.75}, {"100 %", 1.0}, {"150 %", 1.5}, {"200 %", 2.0}}};
    QAction* ancho = nueva(mnuZoom_, "mnu_zoomANCHO", "Fit to page width");
    ancho->setCheckable(true);
    connect(ancho, &QAction::triggered, this, orden([this] { mnu_zoomANCHO_Click(); }));
    for (const auto& [texto, z] : zooms) {
        const std::string nombre = "mnu_zoom" + std::to_string(static_cast<int>(std::lround(z * 100)));
        QAction* a = nueva(mnuZoom_, nombre, texto);
        a->setCheckable(true);
        const double zz = z;
        connect(a, &QAction::triggered, this, orden([this, zz] { mnu_zoom_Click(zz); }));
    }
    mnuVer_->addSeparator();
    QAction* bot = nueva(mnuVer_, "mnu_Ver_BotEdic", "Editing buttons");
    bot->setCheckable(true);
    connect(bot, &QAction::triggered, this, orden([this, bot] {
        bot->setChecked(!bot->isChecked());  // the command inverts the check itself
        mnu_Ver_BotEdic_Click();
    }));
    QAction* ini = nueva(mnuVer_, "mnu_Ver_WIN_INI", "Start-up Options window");
    ini->setCheckable(true);
    connect(ini, &QAction::triggered, this, orden([this, ini] {
        ini->setChecked(!ini->isChecked());
        mnu_Ver_WIN_INI_Click();
    }));

    mnuHelp_ = mb->addMenu("&Help");
    connect(nueva(mnuHelp_, "mnu_Help_Manual", "User's Manual (PDF document)..."), &QAction::triggered, this,
            orden([this] { mnu_Help_Manual_Click(); }));
    mnuHelp_->addSeparator();
    connect(nueva(mnuHelp_, "mnu_Ayuda_WEB", ToQString(CaptionPaginaInicio())), &QAction::triggered, this,
            orden([this] { AbrePaginaWeb(this, kPaginaInicio); }));
    connect(nueva(mnuHelp_, "mnu_Ayuda_DONA", "Make a donation..."), &QAction::triggered, this,
            orden([this] { AbrePaginaWeb(this, kPaginaDonacion); }));
    connect(nueva(mnuHelp_, "mnu_Help_About", "&About..."), &QAction::triggered, this,
            orden([this] { mnu_Help_About_Click(); }));
    mnuHelp_->addSeparator();
    nueva(mnuHelp_, "mnu_Help_MoreProd", "More QuenSoftware products:");
    const std::array<const char*, 4> otros = {"mnu_Help_More_YELD", "mnu_Help_More_TRIV", "mnu_Help_More_FARK",
                                              "mnu_Help_More_GLOP"};
    for (size_t i = 0; i < otros.size(); ++i) {
        const ProductoHermano& p = kProductosHermanos[i];
        const std::string pagina = p.pagina;
        connect(nueva(mnuHelp_, otros[i], ToQString(CaptionProducto(p))), &QAction::triggered, this,
                orden([this, pagina] { AbrePaginaWeb(this, pagina); }));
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
        connect(a, &QAction::triggered, this, orden([this, i] { ListadoProgramador(this, i); }));
    }

    // The pop-up of the page (never in the menu bar).
    cmnuEdicion_ = new QMenu("CEdit", this);
    connect(cmnuEdicion_, &QMenu::aboutToShow, this, [this] { mnu_Edicion_Click(); });
    auto gemelo = [this, orden](const std::string& nombre, const QString& texto, std::function<void()> f) {
        QAction* a = nueva(cmnuEdicion_, nombre, texto);
        connect(a, &QAction::triggered, this, orden(std::move(f)));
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
    imgLPage_ = new BotonPagina(false, 5, 2, [this] { Orden([this] { ImgLPage_Click(); }); }, picture2_);
    imgRPage_ = new BotonPagina(true, 120, 2, [this] { Orden([this] { ImgRPage_Click(); }); }, picture2_);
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
    connect(timer6_, &QTimer::timeout, this, [this] { Orden([this] { Timer6_Timer(); }); });
    // One more layout once the window has settled on the screen.
    QTimer::singleShot(2000, this, [this] { Form_Resize(); });

    // At the smallest width every toolbar button still stands on the strip: twelve of
    // 60 pixels from left 20, with as much room again at the right end.
    setMinimumSize(20 + 12 * 60 + 20, 360);
}

QWidget* FormMain::lienzo() const { return lienzo_; }
QWidget* FormMain::botonBarra(int k) const { return botones_[static_cast<size_t>(k)]; }
QRect FormMain::rectPagina() const { return lienzo_->geometry(); }
QImage FormMain::imagenPagina() const { return lienzo_->Compuesta(); }

}  // namespace app
