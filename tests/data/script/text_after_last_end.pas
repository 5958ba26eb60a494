var x: Integer;
begin
  x := 1
end. PrintI(x)
// expect error: 文法エラーです[PrintI]
