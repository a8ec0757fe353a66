// The wizard's topic tree: its pictures, its canvas, and the tree of topics and problem types
// with their amounts.

#include "wizard/frm_wizard.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "document/worksheet.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_fonts.h"
#include "wizard/dialog_frame.h"
#include "wizard/frm_wizard_parts.h"
#include "wizard/settings_editors.h"
#include "wizard/wizard_settings.h"
#include "wizard/wizard_texts.h"

namespace wizard {

namespace {

// The pictures of the tree rows.
QImage ImagenExpansor(bool expandido) {
    QImage img = LienzoNitido(9, 9);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 8, 8);
    p.setPen(Qt::black);
    p.drawLine(2, 4, 6, 4);
    if (!expandido) p.drawLine(4, 2, 4, 6);
    return img;
}

QImage ImagenPuntos() {
    QImage img = LienzoNitido(10, 16);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(128, 128, 128));
    for (int x = 4; x < 10; x += 2) p.drawPoint(x, 7);
    return img;
}

QImage ImagenCarpeta(bool abierta) {
    QImage img = LienzoNitido(18, 15);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(1.5, 3.5, 13, 10));
    p.drawRect(QRectF(1.5, 1.5, 6, 2));
    if (abierta) {
        QPainterPath tapa;
        tapa.moveTo(3.5, 6.5);
        tapa.lineTo(17.0, 6.5);
        tapa.lineTo(14.5, 13.5);
        tapa.lineTo(1.5, 13.5);
        tapa.closeSubpath();
        p.setBrush(QColor(252, 224, 140));
        p.drawPath(tapa);
    }
    return img;
}

QImage ImagenCasilla(bool marcada, bool pulsada) {
    QImage img = LienzoNitido(14, 16);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(80, 80, 110));
    p.setBrush(pulsada ? QColor(210, 210, 220) : QColor(255, 255, 255));
    p.drawRect(1, 2, 11, 11);
    if (marcada) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(QPointF(3.5, 7.5), QPointF(6, 10.5));
        p.drawLine(QPointF(6, 10.5), QPointF(10.5, 4.0));
    }
    return img;
}


}  // namespace

QString LetraTipo(int clase) {
    static const char* letras[5] = {"", textos::LetraCuestiones(), textos::LetraEjercicios(),
                                    textos::LetraProblemas(), "T"};
    return clase < 1 || clase > 4 ? QString() : platform::qt::ToQString(letras[clase]);
}

QImage ImagenTipo(int clase) {
    static const QColor colores[5] = {QColor(), QColor(60, 140, 60), QColor(40, 90, 190), QColor(190, 70, 40),
                                      QColor(120, 70, 160)};
    QImage img = LienzoNitido(13, 16);
    img.fill(Qt::transparent);
    if (clase < 1 || clase > 4) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colores[clase]);
    p.drawRoundedRect(QRectF(0.5, 2.5, 12, 12), 2, 2);
    QFont f("Arial");
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 2, 13, 13), Qt::AlignCenter, LetraTipo(clase));
    return img;
}

// --- The tree canvas ------------------------------------------------------------

LienzoArbol::LienzoArbol(FrmWizard* w, QWidget* padre) : QWidget(padre), w_(w) {
    setObjectName("Picture1");
    setFocusPolicy(Qt::StrongFocus);
    QFont f("Arial");
    f.setPixelSize(12);
    setFont(f);
    setAutoFillBackground(false);
}

std::pair<int, LienzoArbol::Pieza> LienzoArbol::PiezaEn(QPoint p) const {
    for (const Fila& f : filas) {
        if (f.casilla.contains(p)) return {f.nodo, Pieza::Casilla};
        if (f.icono.contains(p)) return {f.nodo, Pieza::Icono};
        if (f.carpeta.contains(p)) return {f.nodo, Pieza::Carpeta};
        if (f.expansor.contains(p)) return {f.nodo, Pieza::Expansor};
        if (f.etiqueta.contains(p)) return {f.nodo, Pieza::Etiqueta};
    }
    return {0, Pieza::Ninguna};
}

void LienzoArbol::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const auto& d = Doc();
    QFont normal = font();
    QFont negrita = font();
    negrita.setBold(true);
    for (const Fila& f : filas) {
        const auto& it = d.Arbol[f.nodo];
        if (it.EsCarpeta) {
            p.drawImage(f.expansor.topLeft(), ImagenExpansor(it.Expandido));
            p.drawImage(f.carpeta.topLeft(), ImagenCarpeta(it.Expandido));
        } else {
            p.drawImage(f.expansor.topLeft(), ImagenPuntos());
            p.drawImage(f.casilla.topLeft(), ImagenCasilla(it.Marcado, casillaPulsada == f.nodo));
            p.drawImage(f.icono.topLeft(), ImagenTipo(it.Clase));
        }
        const bool sel = f.nodo == w_->ItemSeleccionado();
        QColor fondo = sel ? palette().color(QPalette::Active, QPalette::Highlight) : QColor(255, 255, 255);
        QColor texto = sel ? palette().color(QPalette::Active, QPalette::HighlightedText)
                           : (it.EsCarpeta ? QColor(0, 0, 96) : QColor(0, 0, 0));
        p.fillRect(f.etiqueta, fondo);
        p.setPen(texto);
        p.setFont(it.EsCarpeta ? negrita : normal);
        p.drawText(f.etiqueta.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, " " + Q(it.Nombre));
    }
    p.setPen(QColor(128, 128, 128));
    for (const QPoint& q : puntos) p.drawPoint(q);
}

void LienzoArbol::mousePressEvent(QMouseEvent* e) {
    trasDobleClic_ = false;
    pulsado_ = PiezaEn(e->position().toPoint());
    const int i = pulsado_.first;
    switch (pulsado_.second) {
        case Pieza::Casilla: w_->ItemCHK_MouseDown(i); break;
        case Pieza::Icono:
        case Pieza::Etiqueta:
        case Pieza::Carpeta:
            w_->Seleccionar(i);
            w_->ActualizaSeleccion();
            w_->AE_ItemEXProyect();
            break;
        case Pieza::Expansor: w_->PMImg_MouseDown(i, e->button()); break;
        case Pieza::Ninguna: setFocus(); break;
    }
}

void LienzoArbol::mouseReleaseEvent(QMouseEvent* e) {
    auto suelto = PiezaEn(e->position().toPoint());
    if (pulsado_.second == Pieza::Casilla) {
        w_->ItemCHK_MouseUp(pulsado_.first);
        if (suelto == pulsado_ && !trasDobleClic_ && e->button() == Qt::LeftButton) w_->ItemCHK_Click(pulsado_.first);
    }
    pulsado_ = {0, Pieza::Ninguna};
    trasDobleClic_ = false;
}

void LienzoArbol::mouseDoubleClickEvent(QMouseEvent* e) {
    trasDobleClic_ = true;
    auto pieza = PiezaEn(e->position().toPoint());
    pulsado_ = pieza;
    switch (pieza.second) {
        case Pieza::Icono:
        case Pieza::Etiqueta: w_->LblItem_DblClick(pieza.first); break;
        case Pieza::Carpeta: w_->HeadIMG_DblClick(pieza.first); break;
        // The press that began the double click has already opened or closed the folder.
        case Pieza::Expansor: setFocus(); break;
        default: break;
    }
}

void LienzoArbol::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: w_->Picture1_KeyDown(13); break;
        case Qt::Key_Space: w_->Picture1_KeyDown(32); break;
        case Qt::Key_Left: w_->Picture1_KeyDown(37); break;
        case Qt::Key_Up: w_->Picture1_KeyDown(38); break;
        case Qt::Key_Right: w_->Picture1_KeyDown(39); break;
        case Qt::Key_Down: w_->Picture1_KeyDown(40); break;
        default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void LienzoArbol::wheelEvent(QWheelEvent* e) {
    w_->MouseWheel(e->angleDelta().y());
    e->accept();
}


// --- Topic tree ---------------------------------------------------------------------

int FrmWizard::ValorV() const { return -vScroll1_->value(); }
void FrmWizard::FijaV(int valor) { vScroll1_->setValue(-valor); }
int FrmWizard::ValorH() const { return -hScroll1_->value(); }
void FrmWizard::FijaH(int valor) { hScroll1_->setValue(-valor); }

void FrmWizard::RESIZE() {
    const int cw = lienzo_->width(), ch = lienzo_->height();
    vScroll1_->setGeometry(cw - vScroll1_->width(), 0, vScroll1_->width(), ch - hScroll1_->height());
    hScroll1_->setGeometry(0, ch - hScroll1_->height(), cw - vScroll1_->width(), hScroll1_->height());
    label2_->setGeometry(vScroll1_->x(), hScroll1_->y(), vScroll1_->width(), hScroll1_->height());
    label2_->setVisible(!vScroll1_->isHidden() || !hScroll1_->isHidden());
}

void FrmWizard::Seleccionar(int indice) { itemSeleccionado_ = indice; }

void FrmWizard::ActualizaTree() {
    auto& d = Doc();
    const int F = (lienzo_->height() - 4 - (hScroll1_->height() + 2)) / AltoFila;
    const int W = lienzo_->width() - 20 - (vScroll1_->width() + 2);
    int E = 0;
    bool desborde = false;
    QFont normal = lienzo_->font();
    QFont negrita = normal;
    negrita.setBold(true);
    const QFontMetrics fmN(normal), fmB(negrita);

    const std::vector<int> nodos = NodosVisibles(d);
    std::vector<int> filaDe(d.Arbol.size(), -1);
    lienzo_->filas.clear();
    lienzo_->puntos.clear();
    for (std::size_t r = 0; r < nodos.size(); ++r) {
        const int i = nodos[r];
        filaDe[i] = static_cast<int>(r);
        const auto& it = d.Arbol[i];
        const int x0 = desplazamientoH_ + 20 * it.Nivel;
        const int y = (desplazamientoV_ + static_cast<int>(r)) * AltoFila;
        LienzoArbol::Fila f;
        f.nodo = i;
        f.y = y;
        const QString texto = " " + Q(it.Nombre);
        const int ancho = (it.EsCarpeta ? fmB : fmN).horizontalAdvance(texto) + 4;
        const int izq = x0 + (it.EsCarpeta ? 37 : 44);
        f.etiqueta = QRect(izq, y + 3, ancho, 14);
        if (izq - desplazamientoH_ + ancho > W) {
            desborde = true;
            E = std::max(E, izq - desplazamientoH_ + ancho - W);
        }
        if (it.EsCarpeta) {
            f.expansor = QRect(x0 + 5, y + 5, 9, 9);
            f.carpeta = QRect(x0 + 15, y + 1, 18, 15);
        } else {
            f.expansor = QRect(x0 + 5, y + 1, 10, 16);
            f.casilla = QRect(x0 + 15, y, 14, 16);
            f.icono = QRect(x0 + 31, y, 13, 16);
        }
        lienzo_->filas.push_back(f);
    }
    // Connectors.
    for (std::size_t r = 0; r < nodos.size(); ++r) {
        const int i = nodos[r];
        if (i <= 1) continue;
        const auto& it = d.Arbol[i];
        const int x = desplazamientoH_ + 9 + 20 * it.Nivel;
        const int y = (desplazamientoV_ + static_cast<int>(r)) * AltoFila;
        if (it.EsCarpeta) {
            lienzo_->puntos.emplace_back(x, y + 1);
            lienzo_->puntos.emplace_back(x, y + 3);
            for (int j = i - 1; j >= 1 && filaDe[j] >= 0 && d.Arbol[j].Nivel > it.Nivel; --j) {
                const int yj = (desplazamientoV_ + filaDe[j]) * AltoFila;
                for (int dd = -1; dd <= 15; dd += 2) lienzo_->puntos.emplace_back(x, yj + dd);
            }
        } else if (d.Arbol[i - 1].Nivel == it.Nivel) {
            for (int dd : {-5, -3, -1}) lienzo_->puntos.emplace_back(x, y + dd);
        }
    }
    label2_->move(vScroll1_->x(), hScroll1_->y());

    const int N = static_cast<int>(nodos.size());
    if (N > F) {
        d.CargandoForm = true;
        vScroll1_->setRange(0, N - F);
        d.CargandoForm = false;
        vScroll1_->show();
        label2_->show();
        if (ValorV() != desplazamientoV_) {
            // The origin follows the bar when a smaller range moved its value.
            desplazamientoV_ = ValorV();
            ActualizaTree();
            return;
        }
    } else {
        vScroll1_->hide();
        // The hidden bar starts from the top when it is needed again.
        d.CargandoForm = true;
        FijaV(0);
        d.CargandoForm = false;
        if (desplazamientoV_ != 0) {
            desplazamientoV_ = 0;
            ActualizaTree();
            return;
        }
        label2_->setVisible(!hScroll1_->isHidden());
    }
    if (desborde) {
        d.CargandoForm = true;
        hScroll1_->setRange(0, E + 16);
        d.CargandoForm = false;
        hScroll1_->show();
        label2_->show();
        if (ValorH() != desplazamientoH_) {
            desplazamientoH_ = ValorH();
            ActualizaTree();
            return;
        }
    } else {
        hScroll1_->hide();
        d.CargandoForm = true;
        FijaH(0);
        d.CargandoForm = false;
        if (desplazamientoH_ != 0) {
            desplazamientoH_ = 0;
            ActualizaTree();
            return;
        }
        label2_->setVisible(!vScroll1_->isHidden());
    }
    lienzo_->update();
    if (lienzo_->isVisible()) lienzo_->setFocus();
}

// Called from the tree's mouse and key handlers: the new selection is painted when they
// have returned, no events run inside them.
void FrmWizard::ActualizaSeleccion() {
    lienzo_->update();
    CompruebaScroll();
    if (lienzo_->isVisible()) lienzo_->setFocus();
}

void FrmWizard::CompruebaScroll() {
    const int hh = hScroll1_->isHidden() ? 0 : hScroll1_->height();
    const LienzoArbol::Fila* f = nullptr;
    for (const auto& fila : lienzo_->filas)
        if (fila.nodo == itemSeleccionado_) f = &fila;
    if (!f) return;
    const int t = f->etiqueta.top();
    const int v = ValorV();
    if (t < 0 && v < 0) {
        FijaV(v + 1);
    } else if (lienzo_->height() - hh < t + f->etiqueta.height() && v > -vScroll1_->maximum()) {
        FijaV(v - 1);
    }
}

void FrmWizard::AE_ItemEXProyect() {
    auto& d = Doc();
    if (itemSeleccionado_ < 1 || itemSeleccionado_ > d.NumItemsArbol) {
        RECUENTA();
        return;
    }
    auto& s = d.Arbol[itemSeleccionado_];
    if (s.Descripcion.rfind("&DP", 0) == 0) {
        imageProgre_->show();
        label1_10_->show();
        label1_6_->setText(Q(s.Descripcion.substr(3)));
    } else {
        imageProgre_->hide();
        label1_10_->hide();
        label1_6_->setText(Q(s.Descripcion));
    }
    auto muestra = [&](int k, bool si) {
        vScroll2_[k]->setVisible(si);
        shapeCan_[k]->setVisible(si);
        txCan_[k]->setVisible(si);
        (k == 0 ? label1_16_ : label1_21_)->setVisible(si);
    };
    if (!s.EsCarpeta && s.Marcado) {
        muestra(0, true);
        if (s.Cantidad == 0) s.Cantidad = 1;
        const QString t0 = QString::number(s.Cantidad);
        if (txCan_[0]->text() != t0) txCan_[0]->setText(t0);
        else TxCan_Change(0);
        if (s.Clase == ClaseCuestiones || s.Clase == ClaseEjercicios) {
            muestra(1, true);
            if (s.ItemsProblema == 0) s.ItemsProblema = 6;
            const QString t1 = QString::number(s.ItemsProblema);
            if (txCan_[1]->text() != t1) txCan_[1]->setText(t1);
            else TxCan_Change(1);
            label1_21_->setText(Q(s.Clase == ClaseCuestiones ? textos::ItemsCuestiones() : textos::ItemsEjercicios()));
        } else {
            muestra(1, false);
        }
    } else {
        muestra(0, false);
        muestra(1, false);
    }
    RECUENTA();
}

void FrmWizard::RECUENTA() {
    auto& d = Doc();
    const std::int32_t total = SumaCantidades(d);
    txTot_->setText(QString::number(total));
    d.Coleccion.NumProblemas = total;
}

bool FrmWizard::EditorVisible(int k) const { return !txCan_[k]->isHidden(); }
QString FrmWizard::TextoTotal() const { return txTot_->text(); }
QString FrmWizard::TextoItems() const { return label1_21_->text(); }
QString FrmWizard::Descripcion() const { return label1_6_->text(); }
bool FrmWizard::ProgresivaVisible() const { return !imageProgre_->isHidden(); }

void FrmWizard::TxCan_Change(int k) {
    auto& d = Doc();
    if (itemSeleccionado_ < 1 || itemSeleccionado_ > d.NumItemsArbol) return;
    auto& s = d.Arbol[itemSeleccionado_];
    auto leido = NumeroInicial(C(txCan_[k]->text()), 32767);
    if (!leido) return;  // beyond 16 bits: nothing changes
    int v = static_cast<int>(*leido);
    QScrollBar* spin = vScroll2_[k];
    if (v > 0 && v <= 99) {
        spin->setValue(-v);
        if (k == 0) {
            s.Cantidad = static_cast<std::int16_t>(v);
            RECUENTA();
        } else if (v > s.MaxItems) {
            s.ItemsProblema = s.MaxItems;
            spin->setValue(-std::max<int>(1, s.MaxItems));
            VScroll2_Change(1);
        } else {
            s.ItemsProblema = static_cast<std::int16_t>(v);
        }
    } else {
        v = -spin->value();
        txCan_[k]->setText(QString::number(v));
        if (k == 0) {
            s.Cantidad = static_cast<std::int16_t>(v);
            RECUENTA();
        } else {
            s.ItemsProblema = static_cast<std::int16_t>(v);
        }
    }
}

void FrmWizard::VScroll2_Change(int k) {
    const QString t = QString::number(-vScroll2_[k]->value());
    if (txCan_[k]->text() != t) txCan_[k]->setText(t);
}

void FrmWizard::TxCan_KeyDown(int k, int tecla) {
    const int v = -vScroll2_[k]->value();
    if (tecla == 38 && v + 1 <= 99) vScroll2_[k]->setValue(-(v + 1));
    if (tecla == 40 && v - 1 >= 1) vScroll2_[k]->setValue(-(v - 1));
}

void FrmWizard::ItemCHK_MouseDown(int indice) {
    Seleccionar(indice);
    lienzo_->casillaPulsada = indice;
    lienzo_->update();
    ActualizaSeleccion();
    AE_ItemEXProyect();
}

void FrmWizard::ItemCHK_MouseUp(int indice) {
    (void)indice;
    lienzo_->casillaPulsada = 0;
    lienzo_->update();
}

void FrmWizard::ItemCHK_Click(int indice) {
    auto& d = Doc();
    if (indice < 1 || indice > d.NumItemsArbol || d.Arbol[indice].EsCarpeta) return;
    d.Arbol[indice].Marcado = !d.Arbol[indice].Marcado;
    lienzo_->update();
    AE_ItemEXProyect();
}

void FrmWizard::LblItem_DblClick(int indice) {
    auto& d = Doc();
    if (indice < 1 || indice > d.NumItemsArbol) return;
    Seleccionar(indice);
    auto& it = d.Arbol[indice];
    if (it.EsCarpeta) {
        it.Expandido = !it.Expandido;
        ActualizaTree();
    } else {
        it.Marcado = !it.Marcado;
        lienzo_->update();
    }
    AE_ItemEXProyect();
}

void FrmWizard::HeadIMG_DblClick(int indice) {
    auto& d = Doc();
    if (indice < 1 || indice > d.NumItemsArbol) return;
    d.Arbol[indice].Expandido = !d.Arbol[indice].Expandido;
    ActualizaTree();
    AE_ItemEXProyect();
    lienzo_->setFocus();
}

void FrmWizard::PMImg_MouseDown(int indice, Qt::MouseButton boton) {
    auto& d = Doc();
    if (indice >= 1 && indice <= d.NumItemsArbol && d.Arbol[indice].EsCarpeta) {
        if (boton == Qt::LeftButton) d.Arbol[indice].Expandido = !d.Arbol[indice].Expandido;
        Seleccionar(indice);
        ActualizaTree();
        AE_ItemEXProyect();
    }
    lienzo_->setFocus();
}

void FrmWizard::Picture1_KeyDown(int tecla) {
    auto& d = Doc();
    const int s = itemSeleccionado_;
    if (s < 1 || s > d.NumItemsArbol) return;
    if (tecla == 13 || tecla == 32) {
        if (d.Arbol[s].EsCarpeta) {
            d.Arbol[s].Expandido = !d.Arbol[s].Expandido;
            ActualizaTree();
        } else {
            LblItem_DblClick(s);
        }
        return;
    }
    const std::vector<int> nodos = NodosVisibles(d);
    auto pos = std::find(nodos.begin(), nodos.end(), s);
    if (pos == nodos.end()) return;
    if (tecla == 37 || tecla == 38) {
        if (pos == nodos.begin()) return;
        Seleccionar(*(pos - 1));
    } else if (tecla == 39 || tecla == 40) {
        if (pos + 1 == nodos.end()) return;
        Seleccionar(*(pos + 1));
    } else {
        return;
    }
    ActualizaSeleccion();
    AE_ItemEXProyect();
}

void FrmWizard::MouseWheel(int rotacion) {
    if (!enganchado_ || vScroll1_->isHidden()) return;
    // Stored sense: top end 0, bottom end negative, so d = -1.
    const int minimo = 0, maximo = -vScroll1_->maximum();
    const int d = maximo > minimo ? 1 : (maximo < minimo ? -1 : 0);
    int v = ValorV();
    if (rotacion > 0) {
        v -= d;
        if (d == 1) v = std::max(v, minimo);
        else v = std::min(v, minimo);
    } else {
        v += d;
        if (d == 1) v = std::min(v, maximo);
        else v = std::max(v, maximo);
    }
    FijaV(v);
}

void FrmWizard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(224, 224, 224));
    p.drawRect(-1, 29, 770, 456);
    p.setPen(QColor(150, 158, 190));
    p.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace wizard
