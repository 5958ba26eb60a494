// Real contexts use the real evaluator; integer contexts choose by the first
// token and truncate a real toward zero.
var r: Real; i: Integer;
begin
  r := 1 + 0.5;
  PrintR(r);
  PrintR(10 / 4);
  i := 2.9 * 2;
  PrintI(i);
  i := 0.1 - 0.5;
  PrintI(i);
  PrintR(0.1 + 0.2);
  PrintR(1E20);
  PrintR(1.5e-7);
  PrintR(100000);
  PrintR(Frac(-2.75));
  PrintR(Int(-2.75));
  PrintI(Trunc(-2.75));
  PrintI(Round(2.5));
  PrintI(Round(3.5));
  PrintR(('2.5') * 2);
  PrintR(('x') * 2);
  PrintI(1.5 > 1);
end.
// expect: 1.5
// expect: 2.5
// expect: 5
// expect: 0
// expect: 0.30000000000000004
// expect: 1E20
// expect: 1.5E-7
// expect: 100000
// expect: -0.75
// expect: -2
// expect: -2
// expect: 2
// expect: 4
// expect: 5
// expect: -2
// expect: -1
