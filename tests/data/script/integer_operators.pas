// Integer arithmetic: div and mod toward zero, shifts, not, wrap-around.
var i: Integer;
begin
  PrintI(7 div 2);
  PrintI(-7 mod 2);
  PrintI(1 shl 40);
  PrintI(not 0);
  i := -8;
  PrintI(i shr 60);
  PrintI(-8 shr 60);
  PrintI(1 shl 64);
  PrintI(1 shl -1);
  PrintI(9223372036854775807 + 1);
  PrintI(6 and 3);
  PrintI(6 or 3);
  PrintI(6 xor 3);
  i := $FFFFFFFFFFFFFFFF;
  PrintI(i);
  PrintI(2 + 3 * 4);
  PrintI(-2 * 3 + 10);
end.
// expect: 3
// expect: -1
// expect: 1099511627776
// expect: -1
// expect: 15
// expect: 0
// expect: 0
// expect: 0
// expect: -9223372036854775808
// expect: 2
// expect: 7
// expect: 5
// expect: -1
// expect: 14
// expect: 4
