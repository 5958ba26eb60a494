// Quoted texts with '' for a quote, character codes, concatenation by "+"
// and by juxtaposition.
begin
  Print('It''s');
  Print(#65#66);
  Print(#$41'B'#67);
  Print('x' + #$7A);
  PrintI(Length(#256));
  PrintI(Length(#99999999999999999999999));
end.
// expect: It's
// expect: AB
// expect: ABC
// expect: xz
// expect: 0
// expect: 0
