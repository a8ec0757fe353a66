// Rings and benzene derivatives: cycloalkanes, cycloalkenes and cycloalkynes, rings
// with an alkyl group, chains joining two rings, and benzene derivatives.
//
// Rings are skeletal ring constructs; multiple bonds in a ring are edge codes. A group
// at a corner stands above, below or beside it: groups on the left are written from
// right to left ("H_3C", "CH_3CH_2") so that their bonding carbon faces the ring. A
// chain joins two rings at their outermost left and right corners, so every ring that
// carries an inline bond points a corner (or a flat side's corner) that way.
//
// A name too long for its half of the answer line is written at 11 points
// ("&FS=11:" .. "&FS=12:"), so that it ends before the second item's label.
#include "generators/organic/families.h"
#include "generators/working_state.h"

namespace generators {

namespace {

CompoundTable Table() {
    CompoundTable rows = {
        {"#BCV(#BCV)", "Benzene"},  // 1
        {"#A3V(#A3V)", "Cyclopropane"},  // 2
        {"#A4L(#A4L)", "Cyclobutane"},  // 3
        {"#A5V(#A5V)", "Cyclopentane"},  // 4
        {"#A6V(#A6V)", "Cyclohexane"},  // 5
        {"#A7V(#A7V)", "Cycloheptane"},  // 6
        {"#A3V(&EC=SDS:#A3V)", "Cyclopropene"},  // 7
        {"#A4L(&EC=SDSS:#A4L)", "Cyclobutene"},  // 8
        {"#A5V(&EC=SSDSS:#A5V)", "Cyclopentene"},  // 9
        {"#A6V(&EC=SDSSSS:#A6V)", "Cyclohexene"},  // 10
        {"#A3V(&EC=STS:#A3V)", "Cyclopropyne"},  // 11
        {"#A4L(&EC=STSS:#A4L)", "Cyclobutyne"},  // 12
        {"#A5V(&EC=SSTSS:#A5V)", "Cyclopentyne"},  // 13
        {"#A6V(&EC=STSSSS:#A6V)", "Cyclohexyne"},  // 14
        {"#A3V(SXX#R1([RRAD]#R1)#A3V)", "[RRAD]cyclopropane"},  // 15
        {"#A4V(SXXX#R1([RRAD]#R1)#A4V)", "[RRAD]cyclobutane"},  // 16
        {"#A5V(SXXXX#R1([RRAD]#R1)#A5V)", "[RRAD]cyclopentane"},  // 17
        {"#A6V(SXXXXX#R1([RRAD]#R1)#A6V)", "[RRAD]cyclohexane"},  // 18
        // C1=C2 on the edge from the top corner; C3 is the left corner next to C1.
        {"#A3V(XXS&EC=DSS#R3([LRAD]#R3)#A3V)", "3-[LRAD]cyclopropene"},  // 19
        {"#A4V(XXXS&EC=DSSS:#R4([LRAD]#R4)#A4V)", "3-[LRAD]cyclobutene"},  // 20
        {"#A5V(XXXXS&EC=DSSSS:#R5([LRAD]#R5)#A5V)", "3-[LRAD]cyclopentene"},  // 21
        {"#A6V(XXXXXS&EC=DSSSSS:#R6([LRAD]#R6)#A6V)", "3-[LRAD]cyclohexene"},  // 22
        {"#A4V(XXXX#A4V)-CH_2-CH_2-#A4V(XXXX#A4V)", "1,2-dicyclobutylethane"},  // 23
        {"#A4V(XXXX#A4V)-CH_2-CH_2-#A3I(#A3I)", "1-cyclobutyl-2-cyclopropylethane"},  // 24
        {"#A4V(XXXX#A4V)-CH_2-CH_2-#A5I(#A5I)", "1-cyclobutyl-2-cyclopentylethane"},  // 25
        {"#BCH(#BCH)-CH_2-CH_2-#BCH(#BCH)", "1,2-diphenylethane"},  // 26
        {"#BCH(#BCH)-CH_2-CH_2-CH_2-#BCH(#BCH)", "1,3-diphenylpropane"},  // 27
        {"#BCH(#BCH)-CH_2CH_2CH_2CH_2-#BCH(#BCH)", "1,4-diphenylbutane"},  // 28
        {"#A5V(SXXXX#R1(CH_2-CH&=CH_2#R1)#A5V)", "3-cyclopentyl-1-propene"},  // 29
        {"#A4V(XXXX#A4V)-CH_2-CH_2-CH_2-#BCH(#BCH)", "1-cyclobutyl-3-phenylpropane"},  // 30
        {"#A4V(XXXX#A4V)-CH_2-CH_2-#A6L(#A6L)", "1-cyclobutyl-2-cyclohexylethane"},  // 31
        {"#BCV(SXXXXX#R1(CH_3#R1)#BCV)", "Methylbenzene / toluene"},  // 32
        {"#BCV(SSXXXX#R1(CH_3#R1)#R2(CH_3#R2)#BCV)", "&+Io&-I-dimethylbenzene / &+Io&-I-xylene"},  // 33
        {"#BCV(SXSXXX#R1(CH_3#R1)#R3(CH_3#R3)#BCV)", "&+Im&-I-dimethylbenzene / &+Im&-I-xylene"},  // 34
        {"#BCV(SXXSXX#R1(CH_3#R1)#R4(CH_3#R4)#BCV)", "&+Ip&-I-dimethylbenzene / &+Ip&-I-xylene"},  // 35
        {"#BCV(SXSXSX#R1(CH_3#R1)#R3(CH_3#R3)#R5(H_3C#R5)#BCV)", "1,3,5-trimethylbenzene / mesitylene"},  // 36
        {"#BCV(SXXXXX#R1(CH_2CH_3#R1)#BCV)", "Ethylbenzene"},  // 37
        {"#BCV(SXXXXX#R1(CH_2CH_2CH_3#R1)#BCV)", "Propylbenzene"},  // 38
        {"#BCV(SXXXXX#R1(CH_2CH_2CH_2CH_3#R1)#BCV)", "Butylbenzene"},  // 39
        {"#BCV(SXXXSX#R1(CH_2CH_2CH_3#R1)#R5(CH_3CH_2#R5)#BCV)", "1-ethyl-3-propylbenzene"},  // 40
        {"#BCV(SXSXSX#R1(CH_2CH_3#R1)#R3(CH_3#R3)#R5(CH_3CH_2CH_2#R5)#BCV)", "&FS=11:1-ethyl-3-methyl-5-propylbenzene&FS=12:"},  // 41
        {"#BCH(XSXXXX#R2(#A4V(XXXS#A4V)#R2)#BCH)", "Cyclobutylbenzene"},  // 42
        {"#BCH(XSXXSX#R2(#A4V(XXXS#A4V)#R2)#R5([LRAD]#R5)#BCH)", "1-cyclobutyl-4-[LRAD]benzene"},  // 43
        // Benzene with a corner to the left, so that the group written leftwards meets
        // the ring with its bonding carbon.
        {"#BCV(XSXXXS#R2(#A4V(XXXS#A4V)#R2)#R6([LRAD]#R6)#BCV)", "1-cyclobutyl-3-[LRAD]benzene"},  // 44
    };
    ExpandTemplates(rows);
    return rows;
}

}  // namespace

CompoundTable CycloBenzeneRows() { return Table(); }

void GenCycloBenzene(const std::string& mode) {
    const int n = ItemCount(State().NumItems, 16);
    // Built once: the table is made of constants and never changes.
    static const CompoundTable rows = Table();
    const std::vector<int> picked = PickRows(n, static_cast<int>(rows.size()));
    WriteItems(mode, rows, picked);
}

}  // namespace generators
