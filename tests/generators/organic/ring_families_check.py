#!/usr/bin/python3
"""Chemistry check of the rings-and-benzene and the alkenes-and-alkynes tables.

Every row's drawing is read back into a molecule by markup_graph.py (rings through
ring_graph.py) and compared with each of its names: "A / B" and "A or B" give two names
of one compound, and both must be the drawn compound.

    ring_families_check.py --gen-problem PATH --family FAMILY [--opsin JAR]
    ring_families_check.py --rows FILE [--opsin JAR]
    ring_families_check.py --ring-self-test [--opsin JAR]
"""

import argparse
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import markup_graph as mg  # noqa: E402

from rdkit import Chem  # noqa: E402

# Names OPSIN does not read as the compound they mean, checked by hand. Lower case.
HAND_CHECKED = {
    "methylpropene": "C=C(C)C",  # OPSIN reads 1-methylpropene, that is 2-butene
}


def alternatives(name):
    """The names of one row, without markup: "A / B" and "A or B" split into A and B."""
    plain = mg.STYLE_CODE.sub("", name).strip()
    out = []
    for part in plain.split(" / "):
        out.extend(p.strip() for p in part.split(" or "))
    return out


def canonical(smiles):
    m = Chem.MolFromSmiles(smiles)
    return Chem.MolToSmiles(m) if m is not None else None


def check(rows, jar):
    names = sorted({a for n, _ in rows for a in alternatives(n)})
    need = [a for a in names if a.lower() not in HAND_CHECKED]
    parsed = dict(zip(need, mg.opsin_smiles(need, jar))) if need else {}
    failures = 0
    for i, (name, markup) in enumerate(rows, 1):
        problems = []
        try:
            drawn = Chem.MolToSmiles(mg.structure_to_mol(markup))
        except (mg.MarkupError, ValueError, RuntimeError) as e:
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


# Ring drawings the reader must accept as the named compound, and ones it must refuse.
RING_SELF_TEST_GOOD = [
    ("benzene", "#BCH(#BCH)"),
    ("3-methylcyclohexene", "#A6V(XXXXXS&EC=DSSSSS:#R6(CH_3#R6)#A6V)"),
    ("cyclohexanone", "#A6D(DXXXXX#R1(O#R1)#A6D)"),
    ("1-ethyl-3-propylbenzene", "#BCV(SXXXSX#R1(CH_2CH_2CH_3#R1)#R5(CH_3CH_2#R5)#BCV)"),
    ("1,2-dicyclobutylethane", "#A4V(XXXX#A4V)-CH_2-CH_2-#A4V(XXXX#A4V)"),
    ("cyclobutylbenzene", "#BCH(XSXXXX#R2(#A4V(XXXS#A4V)#R2)#BCH)"),
    ("cyclohexyne", "#A6V(&EC=STSSSS:#A6V)"),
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
    ap.add_argument("--gen-problem")
    ap.add_argument("--family")
    ap.add_argument("--rows")
    ap.add_argument("--ring-self-test", action="store_true")
    ap.add_argument("--opsin", default=mg.OPSIN_JAR)
    a = ap.parse_args()
    if a.ring_self_test:
        return 0 if ring_self_test(a.opsin) else 1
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
