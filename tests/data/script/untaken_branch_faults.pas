// A fault in a branch never taken never shows.
begin
  if False then x := := 1 else Print('fine');
  while False do )))(;
  PrintI(1);
  if True then Print('then') else @@@;
  x := 1
end.
// expect: fine
// expect: 1
// expect: then
// expect error: 文法エラーです[x]
