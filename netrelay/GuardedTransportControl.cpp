/*
 * Wraps the transport object's interface methods so that a standard exception inside one comes
 * back as an HRESULT. Each override passes a lambda to ComBoundary, which runs it at once on the
 * calling thread and returns its result unchanged when nothing is thrown. The work and the state
 * stay in CTransportControl; this class adds no data. Methods with an err parameter also give it
 * to the boundary, the others use the form without it. A method added to the interface needs an
 * override here too, or its exceptions reach the COM caller.
 */
#include "netrelay/GuardedTransportControl.h"

#include "netrelay/Boundary.h"

HRESULT CGuardedTransportControl::OpenConnection(LONG* err, LONG game, BSTR address, LONG port) {
  // The explicit CTransportControl:: makes the call non-virtual. A plain OpenConnection would come
  // back to this override and recurse without end. Capturing by reference is enough, since the
  // lambda is finished before the parameters go out of scope.
  return ComBoundary(err, [&] { return CTransportControl::OpenConnection(err, game, address, port); });
}

HRESULT CGuardedTransportControl::Reserved() {
  return ComBoundary([&] { return CTransportControl::Reserved(); });
}

HRESULT CGuardedTransportControl::DoParsing(LONG* found) {
  // found is a result and not an error slot, so it is not given to the boundary: after an
  // exception only the HRESULT tells of the failure.
  return ComBoundary([&] { return CTransportControl::DoParsing(found); });
}

HRESULT CGuardedTransportControl::CloseDisconnection() {
  return ComBoundary([&] { return CTransportControl::CloseDisconnection(); });
}

HRESULT CGuardedTransportControl::EnableReceive() {
  return ComBoundary([&] { return CTransportControl::EnableReceive(); });
}

HRESULT CGuardedTransportControl::PauseReceive() {
  return ComBoundary([&] { return CTransportControl::PauseReceive(); });
}

HRESULT CGuardedTransportControl::ReadAsyncPackage(LONG* out) {
  return ComBoundary([&] { return CTransportControl::ReadAsyncPackage(out); });
}

HRESULT CGuardedTransportControl::Empty() {
  return ComBoundary([&] { return CTransportControl::Empty(); });
}

HRESULT CGuardedTransportControl::SetWindow(LONG window) {
  return ComBoundary([&] { return CTransportControl::SetWindow(window); });
}

HRESULT CGuardedTransportControl::AddToken(LONG* err, LONG tag, BSTR* text, BSTR* attr1, BSTR* attr2, BSTR* attr3) {
  // When an exception is caught the boundary writes err alone. The four strings hold whatever the
  // base method had stored by then, so a caller must check the HRESULT before using them.
  return ComBoundary(err, [&] { return CTransportControl::AddToken(err, tag, text, attr1, attr2, attr3); });
}

HRESULT CGuardedTransportControl::get_bsSinglePackage(LONG unused, BSTR* out) {
  return ComBoundary([&] { return CTransportControl::get_bsSinglePackage(unused, out); });
}

HRESULT CGuardedTransportControl::put_bsSinglePackage(BSTR package) {
  return ComBoundary([&] { return CTransportControl::put_bsSinglePackage(package); });
}

HRESULT CGuardedTransportControl::IsPackageReady() {
  return ComBoundary([&] { return CTransportControl::IsPackageReady(); });
}

HRESULT CGuardedTransportControl::ConnectGame(LONG* err, LONG game, VARIANT_BOOL async) {
  // err may be null as far as the boundary is concerned, since it tests the pointer before
  // writing.
  return ComBoundary(err, [&] { return CTransportControl::ConnectGame(err, game, async); });
}

HRESULT CGuardedTransportControl::Stop() {
  return ComBoundary([&] { return CTransportControl::Stop(); });
}

HRESULT CGuardedTransportControl::SaveNodeParam(LONG* err, LONG index, BSTR text) {
  return ComBoundary(err, [&] { return CTransportControl::SaveNodeParam(err, index, text); });
}

HRESULT CGuardedTransportControl::GetNodeParam(LONG* err, LONG index, SHORT unescape, BSTR* out) {
  return ComBoundary(err, [&] { return CTransportControl::GetNodeParam(err, index, unescape, out); });
}

HRESULT CGuardedTransportControl::SendAsyncCommand(LONG* err, BSTR command, BSTR first, BSTR second) {
  // If an allocation throws std::bad_alloc in the base method, the caller gets E_OUTOFMEMORY; a
  // std::length_error gives E_UNEXPECTED. In both cases *err becomes NET_ERR_SYSTEM.
  return ComBoundary(err, [&] { return CTransportControl::SendAsyncCommand(err, command, first, second); });
}

HRESULT CGuardedTransportControl::SendHook(LONG* err, BSTR first, BSTR second) {
  return ComBoundary(err, [&] { return CTransportControl::SendHook(err, first, second); });
}

HRESULT CGuardedTransportControl::ReceivePackage(LONG* err, LONG budget) {
  return ComBoundary(err, [&] { return CTransportControl::ReceivePackage(err, budget); });
}

HRESULT CGuardedTransportControl::TakeCounter(LONG* out) {
  return ComBoundary([&] { return CTransportControl::TakeCounter(out); });
}

HRESULT CGuardedTransportControl::AddTraffic(LONG* err, LONG bytes) {
  return ComBoundary(err, [&] { return CTransportControl::AddTraffic(err, bytes); });
}

HRESULT CGuardedTransportControl::SendPackage(LONG* err, LONG number, LONG sendBudget, LONG receiveBudget) {
  // On a normal return the boundary leaves err alone, so the value the base method stored there is
  // what the caller sees.
  return ComBoundary(err, [&] { return CTransportControl::SendPackage(err, number, sendBudget, receiveBudget); });
}

HRESULT CGuardedTransportControl::EventDone() {
  return ComBoundary([&] { return CTransportControl::EventDone(); });
}

HRESULT CGuardedTransportControl::Abort() {
  return ComBoundary([&] { return CTransportControl::Abort(); });
}

HRESULT CGuardedTransportControl::PostNextEvent() {
  return ComBoundary([&] { return CTransportControl::PostNextEvent(); });
}

HRESULT CGuardedTransportControl::EnableDiscard() {
  return ComBoundary([&] { return CTransportControl::EnableDiscard(); });
}

HRESULT CGuardedTransportControl::DisableDiscard() {
  return ComBoundary([&] { return CTransportControl::DisableDiscard(); });
}

HRESULT CGuardedTransportControl::SetBlockingDispatch() {
  return ComBoundary([&] { return CTransportControl::SetBlockingDispatch(); });
}

HRESULT CGuardedTransportControl::SetPolledDispatch() {
  return ComBoundary([&] { return CTransportControl::SetPolledDispatch(); });
}

HRESULT CGuardedTransportControl::SeekEvent(LONG sequence) {
  return ComBoundary([&] { return CTransportControl::SeekEvent(sequence); });
}

HRESULT CGuardedTransportControl::PushEvent(LONG code, LONG wParam, LONG lParam) {
  return ComBoundary([&] { return CTransportControl::PushEvent(code, wParam, lParam); });
}

HRESULT CGuardedTransportControl::GetEventNode(PacketNode** out) {
  // As with the other result pointers, the boundary does not reset out after an exception.
  return ComBoundary([&] { return CTransportControl::GetEventNode(out); });
}

HRESULT CGuardedTransportControl::PostNextEventNoWait() {
  return ComBoundary([&] { return CTransportControl::PostNextEventNoWait(); });
}
