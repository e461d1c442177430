# Fails with a clear message when the product file that the artifact checks read is not there.
# Usage: cmake -DPRODUCT_EXECUTABLE=<file> -P require_product.cmake
if(NOT EXISTS "${PRODUCT_EXECUTABLE}")
    message(FATAL_ERROR "The product ${PRODUCT_EXECUTABLE} is missing. The artifact checks read the "
        "i686 build's executable: build it first (scripts/test builds i686, then x86_64), or name "
        "another one with -DPRODUCT_EXECUTABLE=<file> when configuring this build.")
endif()
