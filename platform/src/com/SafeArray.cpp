// One-dimensional SAFEARRAYs of bytes. Locks are counted atomically: two
// threads may read one array at once.
#include <cstdlib>

#include "platform/com.h"

namespace {

// Dimensions are numbered from 1, so 0 is refused.
bool ValidDim(SAFEARRAY* psa, UINT nDim) { return psa && nDim >= 1 && nDim <= psa->cDims; }

}  // namespace

// Takes bytes only; other element types give null. The data starts zeroed, and the caller releases
// the array with SafeArrayDestroy.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
  if (vt != VT_UI1) return nullptr;
  SAFEARRAY* psa = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
  if (!psa) return nullptr;
  // One spare byte so that an empty array still has a data pointer.
  psa->pvData = std::calloc(size_t(cElements) + 1, 1);
  if (!psa->pvData) {
    std::free(psa);
    return nullptr;
  }
  psa->cDims = 1;
  psa->cbElements = 1;
  psa->rgsabound[0].cElements = cElements;
  psa->rgsabound[0].lLbound = lLbound;
  return psa;
}

HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** data) {
  if (!psa || !data) return E_INVALIDARG;
  // Each successful access needs one SafeArrayUnaccessData; until the count is back at zero, both
  // destroy functions refuse.
  __atomic_add_fetch(&psa->cLocks, 1, __ATOMIC_SEQ_CST);
  *data = psa->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) {
  if (!psa) return E_INVALIDARG;
  ULONG locks = __atomic_load_n(&psa->cLocks, __ATOMIC_SEQ_CST);
  // A failed exchange reloads locks, so zero is tested again on each round and the count cannot
  // wrap below it. If two threads both read 1, one stores 0 and the other retries, sees 0 and
  // returns E_UNEXPECTED.
  do {
    if (locks == 0) return E_UNEXPECTED;
  } while (
      !__atomic_compare_exchange_n(&psa->cLocks, &locks, locks - 1, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST));
  return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
  if (!psa) return S_OK;
  if (__atomic_load_n(&psa->cLocks, __ATOMIC_SEQ_CST)) return DISP_E_ARRAYISLOCKED;
  std::free(psa->pvData);
  std::free(psa);
  return S_OK;
}

// Frees the bytes but keeps the descriptor, now with no elements. SafeArrayDestroy still works
// afterwards, because free accepts null.
HRESULT SafeArrayDestroyData(SAFEARRAY* psa) {
  if (!psa) return E_INVALIDARG;
  if (__atomic_load_n(&psa->cLocks, __ATOMIC_SEQ_CST)) return DISP_E_ARRAYISLOCKED;
  std::free(psa->pvData);
  psa->pvData = nullptr;
  psa->rgsabound[0].cElements = 0;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
  if (!plUbound) return E_INVALIDARG;
  if (!ValidDim(psa, nDim)) return DISP_E_BADINDEX;
  // The upper bound is inclusive: a lower bound of 10 with 3 elements gives 12, and an empty array
  // based at 0 gives -1. The sum is made in 64 bits so that it cannot overflow on the way.
  const SAFEARRAYBOUND& b = psa->rgsabound[0];
  *plUbound = LONG(int64_t(b.lLbound) + int64_t(b.cElements) - 1);
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
  if (!plLbound) return E_INVALIDARG;
  if (!ValidDim(psa, nDim)) return DISP_E_BADINDEX;
  *plLbound = psa->rgsabound[0].lLbound;
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) { return psa ? psa->cDims : 0; }
