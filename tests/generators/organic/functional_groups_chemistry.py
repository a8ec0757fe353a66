#!/usr/bin/python3
"""Chemistry check of the oxygen and nitrogen functional-group tables.

Every row's drawing is read back into a molecule by markup_graph.py and compared with
each of its names: a name "A / B" gives two names of one compound ("Methanoic / formic
acid" is methanoic acid and formic acid), and both must be the drawn compound.

    functional_groups_chemistry.py --gen-problem PATH --family FAMILY [--opsin JAR]
    functional_groups_chemistry.py --rows FILE [--opsin JAR]
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import markup_graph as mg  # noqa: E402

from rdkit import Chem  # noqa: E402

# Names OPSIN does not read as the compound they mean, checked by hand. Lower case.
HAND_CHECKED = {
    "ether": "CCOCC",  # the everyday name of diethyl ether
    "tnt": "Cc1c(cc(cc1[N+](=O)[O-])[N+](=O)[O-])[N+](=O)[O-]",
}


def alternatives(name):
    """The names of one row: its markup removed and "A / B" split into A and B.

    An acid named "Methanoic / formic acid" shares its last word: the first name is
    "Methanoic acid"."""
    plain = mg.STYLE_CODE.sub("", name).strip()
    parts = [p.strip() for p in plain.split(" / ")]
    if len(parts) == 2 and parts[1].endswith(" acid") and not parts[0].endswith(" acid"):
        parts[0] += " acid"
    return parts


# Condensed groups that the structure reader does not know, each with a spelling of the
# same group that it does: a hydrogen written with a bond at the head of a text
# ("H-C&#N") belongs to the first heavy atom; a leading "HOOC" is HO-C(=O)-.
REWRITES = [
    (re.compile(r"^H-"), "H"),
    (re.compile(r"^HOOC"), "HO-CO"),
]

# The nitro group, "NO_2" or "O_2N" (written towards a bond on its right), is read as one
# atom that binds once, so that either spelling bonds through its nitrogen, and is then
# put in as N+(=O)O-.
NITRO = "Q"
mg.VALENCE[NITRO] = 1


def structure_mol(markup):
    """The molecule a structure markup draws, as markup_graph.structure_to_mol reads it."""
    for pattern, spelling in REWRITES:
        markup = pattern.sub(spelling, markup)
    markup = markup.replace("NO_2", NITRO).replace("O_2N", NITRO)
    b = mg.Builder()
    if b.parse_text(markup) is None:
        raise mg.MarkupError("no atom")
    for idx, (el, h, ch) in enumerate(b.atoms):
        if el != "H" and b.used(idx) != b.capacity(idx):
            raise mg.MarkupError("valence of %s (atom %d) is %d, not %d"
                                 % (el, idx + 1, b.used(idx), b.capacity(idx)))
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
        raise mg.MarkupError("the drawing falls apart into %d pieces" % len(Chem.GetMolFrags(m)))
    return m


def without_stereo(smiles):
    """The names leave double-bond geometry open; OPSIN gives the trivial names one."""
    m = Chem.MolFromSmiles(smiles)
    if m is None:
        return None
    Chem.RemoveStereochemistry(m)
    return Chem.MolToSmiles(m)


def check(rows, jar):
    names = sorted({a for n, _ in rows for a in alternatives(n)})
    need = [a for a in names if a.lower() not in HAND_CHECKED]
    parsed = dict(zip(need, mg.opsin_smiles(need, jar))) if need else {}
    failures = 0
    for i, (name, markup) in enumerate(rows, 1):
        problems = []
        try:
            drawn = Chem.MolToSmiles(structure_mol(markup))
        except (mg.MarkupError, ValueError, RuntimeError) as e:
            drawn = None
            problems.append("structure: %s" % e)
        for alt in alternatives(name):
            expected = HAND_CHECKED.get(alt.lower()) or parsed.get(alt, "")
            if not expected:
                problems.append("OPSIN cannot read %r" % alt)
            elif drawn is not None and drawn != without_stereo(expected):
                problems.append("drawing is %s, %r is %s" % (drawn, alt, without_stereo(expected)))
        if problems:
            failures += 1
            print("row %d %s: %s\n    %s" % (i, name, "; ".join(problems), markup))
    print("%d rows, %d wrong" % (len(rows), failures))
    return failures == 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--gen-problem")
    ap.add_argument("--family")
    ap.add_argument("--rows")
    ap.add_argument("--opsin", default=mg.OPSIN_JAR)
    a = ap.parse_args()
    if a.rows:
        text = Path(a.rows).read_text(encoding="cp1252")
    else:
        text = subprocess.run([a.gen_problem, "--rows", a.family], capture_output=True,
                              check=True).stdout.decode("cp1252")
    rows = mg.read_rows(text.splitlines())
    if not rows:
        print("no rows")
        return 1
    return 0 if check(rows, a.opsin) else 1


if __name__ == "__main__":
    sys.exit(main())
