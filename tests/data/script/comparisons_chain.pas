// Comparisons chain left to right and bind looser than and/or; "-" negates
// the whole following term.
begin
  PrintI(1 < 2);
  PrintI(3 < 2 < 1);
  PrintI(1 = 1 and 1);
  PrintI(-2 * 3);
  PrintI(10 - -2 * 3);
  PrintI(not 1 = -2);
end.
// expect: -1
// expect: -1
// expect: -1
// expect: -6
// expect: 16
// expect: -1
