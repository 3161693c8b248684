// What each stage takes over from the records of the stages before it
// (prefill) and what it leaves for those after it and the report (store).
#include "stages/chain_records.h"

void Stage1::store(const Model& m, ChainRecords& chain) { copyRecord(chain.stage1, m.data); }

void Stage2::store(const Model& m, ChainRecords& chain) {
    copyRecord(chain.stage2Input, m.input);
    copyRecord(chain.stage2Result, m.result);
}

void Stage3::prefill(Model& m, const ChainRecords& chain) {
    copyRecord(m.stage1, chain.stage1);
    copyRecord(m.stage2Input, chain.stage2Input);
    copyRecord(m.stage2Result, chain.stage2Result);
}

void Stage3::store(const Model& m, ChainRecords& chain) {
    copyRecord(chain.stage3Input, m.input);
    copyRecord(chain.stage3Result, m.result);
}

void Stage4::prefill(Model& m, const ChainRecords& chain) {
    copyRecord(m.stage1, chain.stage1);
    copyRecord(m.stage2Input, chain.stage2Input);
    copyRecord(m.stage3Input, chain.stage3Input);
    copyRecord(m.stage2Result, chain.stage2Result);
    copyRecord(m.stage3Result, chain.stage3Result);
}

void Stage4::store(const Model& m, ChainRecords& chain) {
    copyRecord(chain.stage4Input, m.input);
    copyRecord(chain.stage4Result, m.result);
}

void Stage5::prefill(Model& m, const ChainRecords& chain) {
    copyRecord(m.stage1, chain.stage1);
    copyRecord(m.stage2Input, chain.stage2Input);
    copyRecord(m.stage3Input, chain.stage3Input);
    copyRecord(m.stage4Input, chain.stage4Input);
    copyRecord(m.stage2Result, chain.stage2Result);
    copyRecord(m.stage3Result, chain.stage3Result);
    copyRecord(m.stage4Result, chain.stage4Result);
}

void Stage5::store(const Model& m, ChainRecords& chain) {
    copyRecord(chain.stage5Input, m.input);
    copyRecord(chain.stage5Result, m.result);
}

void Stage6::prefill(Model& m, const ChainRecords& chain) {
    copyRecord(m.stage1, chain.stage1);
    copyRecord(m.stage2Input, chain.stage2Input);
    copyRecord(m.stage3Input, chain.stage3Input);
    copyRecord(m.stage4Input, chain.stage4Input);
    copyRecord(m.stage5Input, chain.stage5Input);
    copyRecord(m.stage2Result, chain.stage2Result);
    copyRecord(m.stage3Result, chain.stage3Result);
    copyRecord(m.stage4Result, chain.stage4Result);
    copyRecord(m.stage5Result, chain.stage5Result);
}

void Stage6::store(const Model& m, ChainRecords& chain) {
    copyRecord(chain.stage6Input, m.input);
    copyRecord(chain.stage6Result, m.result);
}

void Stage7::prefill(Model& m, const ChainRecords& chain) {
    copyRecord(m.stage1, chain.stage1);
    copyRecord(m.stage2Input, chain.stage2Input);
    copyRecord(m.stage3Input, chain.stage3Input);
    copyRecord(m.stage4Input, chain.stage4Input);
    copyRecord(m.stage5Input, chain.stage5Input);
    copyRecord(m.stage6Input, chain.stage6Input);
    copyRecord(m.stage2Result, chain.stage2Result);
    copyRecord(m.stage3Result, chain.stage3Result);
    copyRecord(m.stage4Result, chain.stage4Result);
    copyRecord(m.stage5Result, chain.stage5Result);
    copyRecord(m.stage6Result, chain.stage6Result);
}

void Stage7::store(const Model& m, ChainRecords& chain) {
    copyRecord(chain.stage7Input, m.input);
    copyRecord(chain.stage7Result, m.result);
}
