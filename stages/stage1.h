#pragma once

// Stage 1: material balance. Its record is both input and result.

#include "stages/stage.h"

struct Stage1Data {
    char fullName[100];      // surname and initials, NUL-terminated
    char group[10];          // study group, NUL-terminated
    double feedRate;         // G, kg/h
    double initialConc;      // X1, % by weight
    double finalConc;        // X2, % by weight
    double evaporatedWater;  // W, kg/h
    double effectConc[3];    // at the exit of effects 1, 2, 3, % by weight
} __attribute__((packed));

// The material balance: W and the three concentrations from G, X1 and X2,
// each stored the moment it is computed.
void calculateStage1(Stage1Data& data);

struct Stage1 {
    // Its own records in the chain (stages/chain_records.h).
    struct Own {
        Stage1Data stage1;
    };
    struct Model {
        Stage1Data data;
    };
    static constexpr auto input = &Model::data;
    static constexpr auto result = &Model::data;

    // One dialog: the inputs, "Задано", the results, "Продолж".
    static const DialogLayout inputLayout;

    static Outcome checkInputs(Model& model);
    static void calculate(Model& model) { calculateStage1(model.data); }
    static void prefill(Model&, const ChainRecords&) {}
    static void store(const Model& model, ChainRecords& chain);
};
