// The registry entries a benchmark run writes: the recorder as Pellimor's uninstaller, and other
// products registered beside it. Everything written is removed again when the object ends.
#pragma once

#include <string>

class CBenchRegistry {
public:
    // Removes what an interrupted run may have left in the benchmark's prefix.
    CBenchRegistry();
    ~CBenchRegistry();
    CBenchRegistry(const CBenchRegistry&) = delete;
    CBenchRegistry& operator=(const CBenchRegistry&) = delete;

    // Registers the recorder under the machine's Uninstall key in the 32-bit view, where
    // Pellimor's installer registers its uninstaller.
    bool RegisterRecorder(const std::wstring& recorderPath);
    // Registers this many other products under both Uninstall key paths in both roots.
    bool RegisterOtherProducts(int nProducts);
    void RemoveOtherProducts();

private:
    void RemoveRecorder();

    int m_nOtherProducts = 0;
};
