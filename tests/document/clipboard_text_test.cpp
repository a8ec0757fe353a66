// The clipboard text of one problem: what the decoder accepts encodes back to the very
// same text; what could not is refused.
#include <gtest/gtest.h>

#include <string>

#include "document/clipboard_text.h"

namespace {

std::string Texto(const std::string& modulo, const std::string& codigo, const std::string& cuerpo) {
    std::string m = modulo;
    m.resize(80, ' ');
    return "TUVRADE:NPROB=001:" + m + codigo + cuerpo;
}

TEST(TextoPortapapelesDocumento, AcceptedTextsEncodeBackTheSame) {
    const std::string aceptados[] = {
        Texto("SUDE_CHEM_FOR", "0070450312061203", "#ENU(Name CH_4&LF#ENU)#SOL(methane&LF#SOL)"),
        Texto("SUDE CHEM", "0000000000000000", "#ENU(#ENU)#SOL(#SOL)"),
        // The first "#SOL(" after "#ENU)" splits: the answer may hold both tags again.
        Texto("M", "9999999999999999", "#ENU(a#ENU)#SOL(b#ENU)#SOL(c#SOL)"),
        Texto("\xD3XIDOS", "0012340056050302", "#ENU(#T#ITULO) \x96#ENU)#SOL(#BINDIR(00000000#BINDIR)#SOL)"),
    };
    for (const auto& t : aceptados) {
        const auto p = document::LeeTextoPortapapeles(t);
        ASSERT_TRUE(p.has_value()) << t;
        EXPECT_EQ(document::TextoPortapapeles(*p), t);
    }
}

TEST(TextoPortapapelesDocumento, TextsThatWouldNotComeBackAreRefused) {
    const std::string cuerpo = "#ENU(x#ENU)#SOL(y#SOL)";
    const std::string rechazados[] = {
        Texto(" SUDE_CHEM_FOR", "0070450312061203", cuerpo),          // blanks in front of the module
        Texto("", "0070450312061203", cuerpo),                        // no module
        Texto("#PROPARAM)", "0070450312061203", cuerpo),              // a file tag in the module
        Texto("A#BINDIR(00000000#BINDIR)", "0070450312061203", cuerpo),
        Texto("SUDE_CHEM_FOR", "007045031206120 ", cuerpo),           // a code digit missing
        Texto("SUDE_CHEM_FOR", "0070450312061203", "#ENU(x#ENU)#SOL(y"),
    };
    for (const auto& t : rechazados) EXPECT_FALSE(document::LeeTextoPortapapeles(t).has_value()) << t;
}

}  // namespace
