#!/usr/bin/python3
"""Chemistry check of an organic family's compound table.

Reads `gen-problem --rows FAMILY` output (one row per line: name TAB structure markup),
reads each structure markup back into a molecular graph, checks every atom's valence,
has the names parsed by OPSIN in one JVM run, and compares both as canonical SMILES
with RDKit. Exit status 0 when every row agrees.

    markup_graph.py --gen-problem PATH --family FAMILY [--opsin JAR]
    markup_graph.py --rows FILE [--opsin JAR]
    markup_graph.py --self-test | --ring-self-test [--opsin JAR]

A row may give one compound several names: "A / B" and "A or B" are split, and every
name must be the drawn compound ("Methanoic / formic acid" is methanoic acid and formic
acid).

What the structure reader understands:
  * condensed groups: element symbols (C, N, O, S, F, Cl, Br, I), "H" with its count
    attached to the heavy atom before it (or, at the head of a text, to the next one),
    one-character subscripts "_n" as counts, charges "^+" / "^-";
  * bonds "-", "&=", "&#" between groups; heavy atoms written side by side are joined
    as a chemist reads a condensed formula ("CH_3CH_2", "COOH", "CHO", "CN", "OCH_3");
  * parenthesised groups "(CH_3)_2CH", "CH(CH_3)_2";
  * vertical branches "#UDB(" atom, bond letters, "#R1(" upper, "#R2(" lower, each with
    an optional left text "#LP(" that ends at the branch's bonding atom;
  * the nitro group "NO_2", or "O_2N" written towards a bond on its right, bonded
    through its nitrogen;
  * inline style codes ("&+I", "&-B", "&FS=11:" ...) are skipped.

Extension point for ring constructs ("#A6V(" ... "#A6V)", "#BCV(", "#BCH("): put a module
`ring_graph.py` next to this script defining

    parse_ring(block, builder) -> Fragment

where `block` is the construct's text from opener to closer and `builder` is the
`Builder` below (add_atom, add_bond, parse_text). It returns a Fragment whose `first`
atom is the one a bond before the construct reaches and whose `last` atom is the one a
bond after it leaves from. Without that module a ring construct fails the row.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

from rdkit import Chem
from rdkit import RDLogger

RDLogger.DisableLog("rdApp.*")

sys.path.insert(0, str(Path(__file__).resolve().parent))
try:
    import ring_graph  # optional, see the module docstring
except ImportError:
    ring_graph = None

OPSIN_JAR = "/usr/share/java/opsin-cli.jar"

# Names OPSIN does not read as the compound they mean, checked by hand. Compared in lower
# case. Names without locants where only one compound fits, which OPSIN reads with
# locant 1 (methylpropane as butane), and everyday names it does not know.
HAND_CHECKED = {
    "methylpropane": "CC(C)C",
    "dimethylpropane": "CC(C)(C)C",
    "methylbutane": "CC(C)CC",
    "tetramethylbutane": "CC(C)(C)C(C)(C)C",
    "ethylpentane": "CCC(CC)CC",
    "diethylpentane": "CCC(CC)(CC)CC",
    "methylpropene": "C=C(C)C",
    "ether": "CCOCC",  # the everyday name of diethyl ether
    "tnt": "Cc1c(cc(cc1[N+](=O)[O-])[N+](=O)[O-])[N+](=O)[O-]",
}

VALENCE = {"C": 4, "N": 3, "O": 2, "S": 2, "F": 1, "Cl": 1, "Br": 1, "I": 1, "H": 1}
TWO_LETTER = {"Cl", "Br"}
BOND_CODES = {"-": 1, "&=": 2, "&#": 3}
UDB_BOND = {"S": 1, "D": 2, "T": 3}
RING_OPENER = re.compile(r"#(A[3-9][VLID]|BCV|BCH)\(")
STYLE_CODE = re.compile(r"&(\+I|-I|\+B|-B|\+U|-U|\+S|-S)|&(FS|FN|FC|BC|LC|SP).[^:]*:|& ")


class MarkupError(Exception):
    pass


class Fragment:
    def __init__(self, first, last):
        self.first = first  # atom a bond before the text reaches
        self.last = last    # atom a bond after the text leaves from


def extract_block(text, pos, opener, closer):
    """The block from text[pos] (an opener) to its matching closer, both included."""
    depth, i = 0, pos
    while i < len(text):
        if text.startswith(opener, i):
            depth += 1
            i += len(opener)
        elif text.startswith(closer, i):
            depth -= 1
            i += len(closer)
            if depth == 0:
                return text[pos:i]
        else:
            i += 1
    raise MarkupError("unmatched " + opener)


class Builder:
    def __init__(self):
        self.atoms = []   # [element, hydrogens, charge]
        self.bonds = {}   # (a, b) -> order

    def add_atom(self, element, hydrogens=0, charge=0):
        self.atoms.append([element, hydrogens, charge])
        return len(self.atoms) - 1

    def add_bond(self, a, b, order):
        if a == b:
            raise MarkupError("bond of an atom to itself")
        key = (min(a, b), max(a, b))
        if key in self.bonds:
            raise MarkupError("two bonds between the same atoms")
        self.bonds[key] = order

    def used(self, a):
        el, h, ch = self.atoms[a]
        return h + sum(o for (x, y), o in self.bonds.items() if a in (x, y))

    def capacity(self, a):
        el, h, ch = self.atoms[a]
        v = VALENCE.get(el, 4)
        if el == "N" and ch == 1:
            v = 4
        elif el == "O" and ch == -1:
            v = 1
        return v

    def free(self, a):
        return self.capacity(a) - self.used(a)

    # --- text reader -------------------------------------------------------------
    def parse_text(self, text):
        """Reads one markup text; returns its Fragment (None when it holds no atom)."""
        text = STYLE_CODE.sub("", text)
        tokens = self._tokens(text)
        return self._connect(tokens)

    def _tokens(self, text):
        """Atoms (with their H counts and charges), bonds, groups and constructs."""
        toks, i = [], 0
        while i < len(text):
            c = text[i]
            if text.startswith("#UDB(", i):
                block = extract_block(text, i, "#UDB(", "#UDB)")
                toks.append(("udb", block))
                i += len(block)
            elif RING_OPENER.match(text, i):
                opener = text[i:i + 5]
                block = extract_block(text, i, opener, opener[:4] + ")")
                toks.append(("ring", block))
                i += len(block)
            elif text[i:i + 2] in BOND_CODES:
                toks.append(("bond", BOND_CODES[text[i:i + 2]]))
                i += 2
            elif c == "-":
                toks.append(("bond", 1))
                i += 1
            elif c == "(":
                depth, j = 0, i
                while j < len(text):
                    depth += {"(": 1, ")": -1}.get(text[j], 0)
                    if depth == 0:
                        break
                    j += 1
                if depth:
                    raise MarkupError("unmatched (")
                inner, i = text[i + 1:j], j + 1
                count, i = self._count(text, i)
                toks.append(("group", inner, count))
            elif c == "H":
                count, i = self._count(text, i + 1)
                toks.append(("H", count))
            elif c.isupper():
                el = text[i:i + 2] if text[i:i + 2] in TWO_LETTER else c
                if el not in VALENCE:
                    raise MarkupError("unknown element " + el)
                i += len(el)
                count, i = self._count(text, i)
                for _ in range(count):
                    toks.append(["atom", el, 0, 0])
            elif c == "^" and i + 1 < len(text) and text[i + 1] in "+-":
                toks.append(("charge", 1 if text[i + 1] == "+" else -1))
                i += 2
            elif c == " ":
                i += 1
            elif c == "#" and text.startswith("#", i) and re.match(r"#[A-Z0-9]{3}\(", text[i:]):
                raise MarkupError("construct not understood: " + text[i:i + 5])
            else:
                raise MarkupError("character not understood: %r in %r" % (c, text))
        return toks

    @staticmethod
    def _count(text, i):
        digits = ""
        while text.startswith("_", i) and i + 1 < len(text) and text[i + 1].isdigit():
            digits += text[i + 1]
            i += 2
        return (int(digits) if digits else 1), i

    def _connect(self, toks):
        first = cur = None
        bond = None           # order of an explicit bond waiting for its right atom
        lead_h = 0            # hydrogens written before any heavy atom
        lead_groups = []      # groups written before any heavy atom
        after_bond = False
        heavy_left = self._heavy_after(toks)

        def attach(new, k):
            nonlocal cur, first, bond, lead_h
            if first is None:
                first = new
                self.atoms[new][1] += lead_h
                lead_h = 0
                for frag, n in lead_groups:
                    for f in frag:
                        self.add_bond(f.first, new, 1)
                lead_groups.clear()
            if cur is None:
                cur = new
            elif bond is not None:
                self.add_bond(cur, new, bond)
                cur = new
            else:
                self._implicit(cur, new, k, toks, heavy_left)
                cur = self._continuation(cur, new)
            bond = None

        k = 0
        while k < len(toks):
            t = toks[k]
            kind = t[0]
            if kind == "atom":
                el = t[1]
                h = 0
                charge = 0
                j = k + 1
                while j < len(toks) and toks[j][0] in ("H", "charge"):
                    if toks[j][0] == "H":
                        h += toks[j][1]
                    else:
                        charge += toks[j][1]
                    j += 1
                new = self.add_atom(el, h, charge)
                attach(new, k)
                k = j
                after_bond = False
                continue
            if kind == "H":
                if cur is None:
                    lead_h += t[1]
                elif after_bond:
                    for _ in range(t[1]):
                        hy = self.add_atom("H")
                        self.add_bond(cur, hy, bond or 1)
                    bond = None
                else:
                    self.atoms[cur][1] += t[1]
            elif kind == "charge":
                if cur is None:
                    raise MarkupError("charge without atom")
                self.atoms[cur][2] += t[1]
            elif kind == "bond":
                if cur is None:
                    raise MarkupError("bond without an atom before it")
                if bond is not None:
                    raise MarkupError("two bonds in a row")
                bond = t[1]
                after_bond = True
            elif kind == "group":
                frags = [self.parse_text(t[1]) for _ in range(t[2])]
                if any(f is None for f in frags):
                    raise MarkupError("empty group")
                if cur is None:
                    lead_groups.append((frags, t[2]))
                else:
                    for f in frags:
                        self.add_bond(cur, f.first, 1)
            elif kind == "udb":
                frag = self._udb(t[1])
                attach(frag.first, k)
                after_bond = False
            elif kind == "ring":
                if ring_graph is None:
                    raise MarkupError("ring construct needs ring_graph.py")
                frag = ring_graph.parse_ring(t[1], self)
                if cur is not None and frag.first is None:
                    raise MarkupError("no ring vertex for the bond before the ring")
                if cur is None:
                    first = first if first is not None else frag.first
                elif bond is not None:
                    self.add_bond(cur, frag.first, bond)
                else:
                    self.add_bond(cur, frag.first, 1)
                bond = None
                cur = frag.last
                after_bond = False
                if cur is None and k + 1 < len(toks):
                    raise MarkupError("no ring vertex for the bond after the ring")
            k += 1
        if bond is not None:
            raise MarkupError("bond at the end of a text")
        if lead_groups or lead_h:
            raise MarkupError("hydrogens or groups without a heavy atom")
        if first is None:
            return None
        return Fragment(first, cur)

    @staticmethod
    def _heavy_after(toks):
        """For each token index: is there a heavy atom or bond later in the text?"""
        out, seen = [False] * len(toks), False
        for k in range(len(toks) - 1, -1, -1):
            out[k] = seen
            if toks[k][0] in ("atom", "udb", "ring", "bond", "group"):
                seen = True
        return out

    def _implicit(self, a, b, k, toks, heavy_left):
        """Joins atom b written right after atom a without a bond sign."""
        el_b, h_b, ch_b = self.atoms[b]
        free_a = self.free(a)
        if free_a <= 0:
            raise MarkupError("no valence left on %s for %s" % (self.atoms[a][0], el_b))
        order = 1
        if el_b in ("O", "S") and h_b == 0 and ch_b == 0 and free_a >= 3:
            order = 2                     # C=O inside "COOH", "COCH_3", "CONH_2"
        elif not heavy_left[k] and h_b == 0 and ch_b == 0:
            order = min(free_a, self.capacity(b))  # "CHO", "CN" at the end
        self.add_bond(a, b, order)

    def _continuation(self, a, b):
        """After a joins b side by side, the next atom goes on from b unless b is full."""
        return b if self.free(b) > 0 else a

    def _udb(self, block):
        body = block[5:-5]
        if len(body) < 3:
            raise MarkupError("short vertical branch")
        atom_el, up, down = body[0], body[1], body[2]
        part = body[3:].strip()
        atom = self.add_atom(atom_el)
        for tag, letter in (("1", up), ("2", down)):
            opener, closer = "#R%s(" % tag, "#R%s)" % tag
            if opener not in part:
                continue
            pos = part.index(opener)
            sub = extract_block(part, pos, opener, closer)
            part = part[len(sub):]  # the block is cut from the head, as the renderer does
            sub_text = sub[4:-4]
            left = ""
            if "#LP(" in sub_text:
                lp = extract_block(sub_text, sub_text.index("#LP("), "#LP(", "#LP)")
                sub_text = sub_text[len(lp):]
                left = lp[4:-4]
            frag = self.parse_text(sub_text)
            if frag is None:
                raise MarkupError("branch without atom")
            if left:
                self._join_left(left, frag)
            if letter not in UDB_BOND:
                raise MarkupError("branch written without a bond")
            self.add_bond(atom, frag.first, UDB_BOND[letter])
        return Fragment(atom, atom)

    def _join_left(self, left, frag):
        """A left text ends at the branch's bonding atom (frag.first)."""
        stripped = STYLE_CODE.sub("", left)
        trailing = None
        for code, order in (("&=", 2), ("&#", 3), ("-", 1)):
            if stripped.endswith(code):
                trailing, stripped = order, stripped[: -len(code)]
                break
        if re.fullmatch(r"(H(_\d)*)+", stripped):
            self.atoms[frag.first][1] += self._count(stripped, 1)[0] if stripped else 0
            if trailing is not None:
                raise MarkupError("bond after hydrogens in a left text")
            return
        lf = self.parse_text(stripped)
        if lf is None:
            raise MarkupError("empty left text")
        self.add_bond(lf.last, frag.first, trailing or 1)


# Condensed groups that the text reader does not know, each with a spelling of the same
# group that it does: a hydrogen written with a bond at the head of a text ("H-C&#N")
# belongs to the first heavy atom; a leading "HOOC" is HO-C(=O)-.
REWRITES = [
    (re.compile(r"^H-"), "H"),
    (re.compile(r"^HOOC"), "HO-CO"),
]

# The nitro group, "NO_2" or "O_2N", is read as one atom that binds once, so that either
# spelling bonds through its nitrogen, and is then put in as N+(=O)O-.
NITRO = "Q"
VALENCE[NITRO] = 1


def structure_to_mol(markup):
    """The molecule a structure markup draws; raises MarkupError on a wrong drawing."""
    for pattern, spelling in REWRITES:
        markup = pattern.sub(spelling, markup)
    markup = markup.replace("NO_2", NITRO).replace("O_2N", NITRO)
    b = Builder()
    frag = b.parse_text(markup)
    if frag is None:
        raise MarkupError("no atom")
    for idx, (el, h, ch) in enumerate(b.atoms):
        if el == "H":
            continue
        if b.used(idx) != b.capacity(idx):
            raise MarkupError("valence of %s (atom %d) is %d, not %d" % (el, idx + 1, b.used(idx), b.capacity(idx)))
    for idx in [i for i, a in enumerate(b.atoms) if a[0] == NITRO]:
        b.atoms[idx][0], b.atoms[idx][2] = "N", 1
        b.add_bond(idx, b.add_atom("O"), 2)
        b.add_bond(idx, b.add_atom("O", 0, -1), 1)
    mol = Chem.RWMol()
    for el, h, ch in b.atoms:
        a = Chem.Atom(el)
        a.SetNumExplicitHs(h)
        a.SetNoImplicit(True)
        a.SetFormalCharge(ch)
        mol.AddAtom(a)
    kinds = {1: Chem.BondType.SINGLE, 2: Chem.BondType.DOUBLE, 3: Chem.BondType.TRIPLE}
    for (x, y), o in b.bonds.items():
        mol.AddBond(x, y, kinds[o])
    m = mol.GetMol()
    Chem.SanitizeMol(m)
    m = Chem.RemoveHs(m)
    if len(Chem.GetMolFrags(m)) != 1:
        raise MarkupError("the drawing falls apart into %d pieces" % len(Chem.GetMolFrags(m)))
    return m


def canonical(smiles):
    """Canonical SMILES without double-bond geometry: the names leave it open, and OPSIN
    gives some trivial names (crotonaldehyde) one."""
    m = Chem.MolFromSmiles(smiles)
    if m is None:
        return None
    Chem.RemoveStereochemistry(m)
    return Chem.MolToSmiles(m)


def alternatives(name):
    """The names of one row without markup: "A / B" and "A or B" split into A and B. An
    acid named "Methanoic / formic acid" shares its last word: its first name is
    "Methanoic acid"."""
    plain = STYLE_CODE.sub("", name).strip()
    parts = []
    for part in plain.split(" / "):
        parts.extend(p.strip() for p in part.split(" or "))
    if len(parts) == 2 and parts[1].endswith(" acid") and not parts[0].endswith(" acid"):
        parts[0] += " acid"
    return parts


def opsin_smiles(names, jar):
    out = subprocess.run(["java", "-jar", jar, "-osmi"], input="\n".join(names) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")
    return [(out[i] if i < len(out) else "") for i in range(len(names))]


def check(rows, jar):
    names = sorted({a for n, _ in rows for a in alternatives(n)})
    need = [a for a in names if a.lower() not in HAND_CHECKED]
    parsed = dict(zip(need, opsin_smiles(need, jar))) if need else {}
    failures = 0
    for i, (name, markup) in enumerate(rows, 1):
        problems = []
        try:
            drawn = Chem.MolToSmiles(structure_to_mol(markup))
        except (MarkupError, ValueError, RuntimeError, TypeError, KeyError, IndexError) as e:
            drawn = None
            problems.append("structure: %s" % e)
        for alt in alternatives(name):
            expected = HAND_CHECKED.get(alt.lower()) or parsed.get(alt, "")
            if not expected:
                problems.append("OPSIN cannot read %r" % alt)
            elif drawn is not None and drawn != canonical(expected):
                problems.append("drawing is %s, %r is %s" % (drawn, alt, canonical(expected)))
        if problems:
            failures += 1
            print("row %d %s: %s\n    %s" % (i, name, "; ".join(problems), markup))
    print("%d rows, %d wrong" % (len(rows), failures))
    return failures == 0


def read_rows(lines):
    rows = []
    for line in lines:
        line = line.rstrip("\r\n")
        if not line:
            continue
        name, _, markup = line.partition("\t")
        rows.append((name, markup))
    return rows


# Rows the reader must accept (name, markup) and rows it must refuse (markup, reason).
SELF_TEST_GOOD = [
    ("acetic acid", "CH_3COOH"), ("acetone", "CH_3-CO-CH_3"), ("ethanal", "CH_3CHO"),
    ("methyl acetate", "CH_3COOCH_3"), ("propanenitrile", "CH_3CH_2CN"),
    ("ethanol", "CH_3-CH_2OH"), ("dimethyl ether", "CH_3OCH_3"), ("acetamide", "CH_3CONH_2"),
    ("2-methylpropane", "(CH_3)_2CH-CH_3"), ("chloroethane", "CH_3-CH_2Cl"),
    ("propene", "CH_2&=CH-CH_3"), ("propyne", "CH&#C-CH_3"),
    ("2-chloropropane", "CH_3-#UDB(CSX#R1(Cl#R1)#UDB)H-CH_3"),
    ("2,3-dimethylbutane", "CH_3-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)H-#UDB(CXS#R2(CH_3#R2)#UDB)H-CH_3"),
    ("3-ethylpentane", "CH_3-CH_2-#UDB(CXS#R2(#LP(CH_3-#LP)CH_2#R2)#UDB)H-CH_2-CH_3"),
    # Every name of a row: "A / B", "A or B", an acid's shared last word, markup.
    ("Ethanoic / acetic acid", "CH_3-COOH"),
    ("Methylpropane or isobutane", "CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3"),
    ("&FS=11:&+IN&-I-ethyl-&+IN&-I-methyl propyl amine&FS=12:",
     "CH_3-CH_2-#UDB(NSX#R1(CH_3#R1)#UDB)-CH_2-CH_2-CH_3"),
    # Heads written with a bond or as "HOOC", and both spellings of the nitro group.
    ("methanal", "H-#UDB(CDX#R1(O#R1)#UDB)-H"), ("hydrogen cyanide", "H-C&#N"),
    ("oxalic acid", "HOOC-COOH"), ("2-nitropropane", "CH_3-#UDB(CSX#R1(NO_2#R1)#UDB)H-CH_3"),
    ("1,3-dinitropropane", "O_2N-CH_2-CH_2-CH_2-NO_2"),
]
SELF_TEST_BAD = [
    ("CH_3-CH_2-CH_2-CH_2", "valence"),                        # a hydrogen short
    ("CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2-CH_3", "valence"),   # tertiary carbon without its H
    ("CH_3-#UDB(CXX#R1(CH_3#R1)#UDB)H-CH_3", "without a bond"),
    ("CH_3-#UDB(CSX#R1(CH_3#R1)H-CH_3", "unmatched"),
    ("CH_3-CH_2-", "end of a text"),
    ("CH_3-NO_2-CH_3", "valence"),                             # a nitro group binds once
    ("CH_3-#A6V(C#A6V)", "ring"),
]
# Rows with a name that is not the drawn compound, in one of its names or the only one.
SELF_TEST_WRONG_NAME = [
    ("pentane", "CH_3-CH_2-CH_3"),
    ("Propanoic / acetic acid", "CH_3-COOH"),
    ("Methylpropane or neopentane", "CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3"),
    ("nitromethane", "CH_3-CH_2-NO_2"),
]


def self_test(jar):
    ok = check(SELF_TEST_GOOD, jar)
    for markup, reason in SELF_TEST_BAD:
        if reason == "ring" and ring_graph is not None:
            continue  # the ring reader checks its own constructs
        try:
            structure_to_mol(markup)
            print("accepted a wrong drawing: " + markup)
            ok = False
        except MarkupError as e:
            if reason not in str(e):
                print("wrong reason for %s: %s" % (markup, e))
                ok = False
    for name, markup in SELF_TEST_WRONG_NAME:
        if check([(name, markup)], jar):
            print("accepted %s as %s" % (markup, name))
            ok = False
    print("self-test " + ("passed" if ok else "FAILED"))
    return ok


# Ring drawings the reader must accept as the named compound, and ones it must refuse.
RING_SELF_TEST_GOOD = [
    ("benzene", "#BCH(#BCH)"),
    ("3-methylcyclohexene", "#A6V(XXXXXS&EC=DSSSSS:#R6(CH_3#R6)#A6V)"),
    ("cyclohexanone", "#A6D(DXXXXX#R1(O#R1)#A6D)"),
    ("1-ethyl-3-propylbenzene", "#BCV(SXXXSX#R1(CH_2CH_2CH_3#R1)#R5(CH_3CH_2#R5)#BCV)"),
    ("1,2-dicyclobutylethane", "#A4V(XXXX#A4V)-CH_2-CH_2-#A4V(XXXX#A4V)"),
    ("cyclobutylbenzene", "#BCH(XSXXXX#R2(#A4V(XXXS#A4V)#R2)#BCH)"),
    ("cyclohexyne", "#A6V(&EC=STSSSS:#A6V)"),
    ("2,4,6-trinitrotoluene / TNT", "#BCV(SSXSXS#R1(CH_3#R1)#R2(NO_2#R2)#R4(NO_2#R4)#R6(O_2N#R6)#BCV)"),
]
RING_SELF_TEST_WRONG = [
    ("4-methylcyclohexene", "#A6V(XXXXXS&EC=DSSSSS:#R6(CH_3#R6)#A6V)"),  # it is 3-methyl
    ("1-ethyl-4-propylbenzene", "#BCV(SXXXSX#R1(CH_2CH_2CH_3#R1)#R5(CH_3CH_2#R5)#BCV)"),
    ("toluene", "#BCV(#BCV)-CH_3"),                          # no single corner to the right
    ("methylcyclopentane", "#A5V(XXXXX#R1(CH_3#R1)#A5V)"),   # group without its bond line
    ("ethylbenzene", "#BCV(SXXXSX#R5(CH_2CH_3#R5)#BCV)"),    # left group written rightwards
    ("cyclopentene", "#A5V(#A5V)"),
    ("cyclohexane", "#A6V(#A6V"),                            # unclosed
]


def ring_self_test(jar):
    ok = check(RING_SELF_TEST_GOOD, jar)
    for name, markup in RING_SELF_TEST_WRONG:
        if check([(name, markup)], jar):
            print("accepted %s as %s" % (markup, name))
            ok = False
    print("ring self-test " + ("passed" if ok else "FAILED"))
    return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--self-test", action="store_true")
    ap.add_argument("--ring-self-test", action="store_true")
    ap.add_argument("--gen-problem")
    ap.add_argument("--family")
    ap.add_argument("--rows")
    ap.add_argument("--opsin", default=OPSIN_JAR)
    ap.add_argument("--allow-empty", action="store_true", help="a family without rows passes")
    a = ap.parse_args()
    if a.self_test:
        return 0 if self_test(a.opsin) else 1
    if a.ring_self_test:
        return 0 if ring_self_test(a.opsin) else 1
    if a.rows:
        text = Path(a.rows).read_text(encoding="cp1252")
    else:
        text = subprocess.run([a.gen_problem, "--rows", a.family], capture_output=True,
                              check=True).stdout.decode("cp1252")
    rows = read_rows(text.splitlines())
    if not rows:
        print("no rows")
        return 0 if a.allow_empty else 1
    return 0 if check(rows, a.opsin) else 1


if __name__ == "__main__":
    sys.exit(main())
